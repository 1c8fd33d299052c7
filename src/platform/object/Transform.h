#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

class GameObject;

// Position, rotation and scale of a scene object, local to its parent, and the parent/child tree.
// A transform owns its children's objects; a scene owns its root objects.
// Euler angles are in degrees, applied Z, then X, then Y, and read back in [0, 360).
class Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();

    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_GameObject; }

    glm::vec3 GetLocalPosition() const { return m_LocalPosition; }
    // Setting what is already there leaves the kept world poses below valid (layout does it
    // every frame).
    void SetLocalPosition(const glm::vec3& position) {
        if (position != m_LocalPosition) {
            m_LocalPosition = position;
            MarkMoved();
        }
    }
    glm::quat GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        m_LocalRotation = glm::normalize(rotation);
        MarkMoved();
    }
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(const glm::vec3& scale) {
        m_LocalScale = scale;
        MarkMoved();
    }

    // The world pose is read many times between two moves (colliders, labels, children): the
    // kept one is answered here, without a call.
    glm::vec3 GetPosition() const {
        RefreshWorldIfStale();
        return m_WorldPosition;
    }
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const {
        RefreshWorldIfStale();
        return m_WorldRotation;
    }
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const {
        RefreshWorldIfStale();
        return m_WorldScale;
    }

    const glm::mat4& GetLocalToWorldMatrix() const {
        RefreshWorldIfStale();
        if (m_MatrixStale) {
            RefreshMatrix();
        }
        return m_LocalToWorld;
    }
    // Stays the same for as long as the world pose does, once the world matrix is worked out
    // (GetRotation, GetLocalToWorldMatrix and the point transforms do it); 0 until then, which
    // matches no value kept from before. What is worked out from the world pose can be kept with
    // this and reused while it holds.
    std::uint64_t GetWorldStamp() const { return m_WorldStale ? 0 : m_WorldStamp; }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    Transform* GetParent() const { return m_Parent; }
    // Moves this object under `parent` (none: to the root of the parent's scene, or of its own).
    // With `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    // Throws std::out_of_range for an index outside [0, GetChildCount()).
    Transform& GetChild(int index) const;
    // The first direct child with this name, or none.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;

    // Counts the changes of parent anywhere (new objects included), for those who keep what
    // depends on the tree.
    static std::uint64_t HierarchyGeneration() { return s_ParentChanges; }

    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class Scene;

    // The world pose is worked out when first asked for after a change here or above, and kept:
    // coins, colliders and labels ask for it many times a frame. A stale transform has only
    // stale descendants, so marking stops at the first one already stale.
    // Counts every change of parent anywhere: caches of tree walks compare it, often.
    inline static std::uint64_t s_ParentChanges = 0;

    void MarkMoved() {
        if (!m_WorldStale) {
            MarkSubtreeMoved();
        }
    }
    void MarkSubtreeMoved();
    void LinkParent(Transform* parent);
    void RefreshWorld() const;
    void RefreshWorldIfStale() const {
        if (m_WorldStale) {
            RefreshWorld();
        }
    }
    void RefreshMatrix() const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};

    // The world pose is worked out when first asked for after a move, and the matrix only when
    // something needs more than the pose: most moved objects are only asked where they are.
    mutable bool m_WorldStale = true;
    std::uint64_t m_WorldStamp = 1;
    mutable bool m_MatrixStale = true;
    mutable bool m_InverseStale = true;
    mutable glm::mat4 m_LocalToWorld{1.0f};
    mutable glm::mat4 m_WorldToLocal{1.0f};
    mutable glm::vec3 m_WorldPosition{0.0f};
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_WorldScale{1.0f};
};

}  // namespace Platform
