/*
 * Keeps each object's local pose, works out its world pose on demand, and moves objects between
 * parents. A change marks the transform and its descendants stale; the next read climbs through
 * the parents and refreshes what it needs. Staleness passes along a chain: refreshing the pose
 * outdates the matrix, and refreshing the matrix outdates the inverse, so each is computed only
 * when asked for. World setters convert their value into the parent's space and then use the local
 * setters. Reparenting also transfers the owning pointer, the scene and the active state.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

float WrapDegrees(float degrees) {
    // The remainder keeps the sign of its input, hence the correction below: -90 stays -90 and
    // becomes 270, while 725 gives 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Rounding leaves -0.00001 as 359.99999; the engine reports such an angle as 0.
    if (wrapped > 359.9999f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

}  // namespace

// Out of line: the children's owners need GameObject complete, which this header cannot include.
Transform::Transform(GameObject& owner) : m_GameObject(&owner) {}

Transform::~Transform() = default;

glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts on a vector first, so this product turns about Z, then X, then Y.
    return glm::normalize(qy * qx * qz);
}

// Undoes EulerToQuaternion as a rotation, not number for number: X is extracted between -90 and 90
// before wrapping, so (100, 0, 0) reads back as about (80, 180, 180). The extraction yields Y, X,
// Z, and the result is put back in X, Y, Z order.
glm::vec3 Transform::QuaternionToEuler(const glm::quat& rotation) {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuaternionToEuler(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    // Written directly because the conversion already returns a unit quaternion.
    m_LocalRotation = EulerToQuaternion(degrees);
    MarkMoved();
}

// Children go through MarkMoved, which skips branches that are already stale. The new stamp tells
// holders of derived values that theirs are out of date.
void Transform::MarkSubtreeMoved() {
    m_WorldStale = true;
    ++m_WorldStamp;
    for (const auto& child : m_Children) {
        child->GetTransform().MarkMoved();
    }
}

// Marks without checking the flag first, so a subtree linked under a stale parent is stale as
// well. MarkMoved relies on that when it stops early.
void Transform::LinkParent(Transform* parent) {
    m_Parent = parent;
    ++s_ParentChanges;
    MarkSubtreeMoved();
}

namespace {

// Translation x rotation x scale, written out: the products with the zeros and ones of the three
// factors are left away, which is most of the work of multiplying them as full matrices.
glm::mat4 LocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    // Scaling on the right of a rotation multiplies its columns, so each axis takes its own
    // factor.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {glm::vec4(turn[0] * scale.x, 0.0f), glm::vec4(turn[1] * scale.y, 0.0f), glm::vec4(turn[2] * scale.z, 0.0f),
            glm::vec4(position, 1.0f)};
}

// parent x point, as Compose places a child: the same sums in the same order, so a position
// worked out alone matches the one in the child's matrix to the bit.
glm::vec3 PlaceIn(const glm::mat4& parent, const glm::vec3& point) {
    // The last column is added unscaled, as for a point with w = 1: a parent at x = 10 with scale
    // 2 places x = 1 at 1 * 2 + 10 = 12.
    return glm::vec3(parent[0] * point.x + parent[1] * point.y + parent[2] * point.z + parent[3]);
}

// parent x local for a local matrix whose last row is (0, 0, 0, 1), as every transform's is.
glm::mat4 Compose(const glm::mat4& parent, const glm::mat4& local) {
    glm::mat4 world;
    for (int column = 0; column < 3; ++column) {
        // The first three local columns are directions with w = 0, so the parent's translation
        // does not enter here.
        world[column] = parent[0] * local[column][0] + parent[1] * local[column][1] + parent[2] * local[column][2];
    }
    world[3] = glm::vec4(PlaceIn(parent, glm::vec3(local[3])), 1.0f);
    return world;
}

}  // namespace

// Asking the parent for its matrix first refreshes every stale ancestor, so a fresh transform
// never sits below a stale one. Scale is multiplied axis by axis and ignores rotation, so under a
// turned, unevenly scaled parent it only approximates what the matrix does.
void Transform::RefreshWorld() const {
    if (m_Parent != nullptr) {
        m_WorldPosition = PlaceIn(m_Parent->GetLocalToWorldMatrix(), m_LocalPosition);
        m_WorldRotation = glm::normalize(m_Parent->GetRotation() * m_LocalRotation);
        m_WorldScale = m_Parent->GetLossyScale() * m_LocalScale;
    } else {
        m_WorldPosition = m_LocalPosition;
        m_WorldRotation = m_LocalRotation;
        m_WorldScale = m_LocalScale;
    }
    m_WorldStale = false;
    m_MatrixStale = true;
}

void Transform::RefreshMatrix() const {
    const glm::mat4 local = LocalMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_LocalToWorld = m_Parent ? Compose(m_Parent->GetLocalToWorldMatrix(), local) : local;
    m_MatrixStale = false;
    m_InverseStale = true;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The origin, where a collider or an anchor usually sits, is the position: no matrix needed.
    if (local == glm::vec3(0.0f)) {
        return GetPosition();
    }
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Must come before the check below: refreshing the matrix is what marks the inverse stale.
    const glm::mat4& toWorld = GetLocalToWorldMatrix();
    if (m_InverseStale) {
        m_WorldToLocal = glm::inverse(toWorld);
        m_InverseStale = false;
    }
    return glm::vec3(m_WorldToLocal * glm::vec4(world, 1.0f));
}

// Under a parent at x = 10 with scale 2, a world x of 12 is stored as local x = 1.
void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

// World rotation is parent times local, so the parent's part is removed from the left: a world
// turn of 120 degrees about Y under a parent turned 90 leaves 30.
void Transform::SetRotation(const glm::quat& rotation) {
    // A world rotation is kept unit, so its conjugate is its inverse.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetEulerAngles() const {
    return QuaternionToEuler(GetRotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw std::out_of_range("child index " + std::to_string(index) + " is outside [0, " +
                                std::to_string(GetChildCount()) + ") of '" + m_GameObject->GetName() + "'");
    }
    return m_Children[static_cast<std::size_t>(index)]->GetTransform();
}

// Compares whole names and looks no deeper than direct children; a slash is not read as a path.
Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->GetName() == name) {
            return &child->GetTransform();
        }
    }
    return nullptr;
}

// A root has no sibling list here, so its scene supplies the index; without a scene the answer is
// 0.
int Transform::GetSiblingIndex() const {
    if (m_Parent == nullptr) {
        Scene* scene = m_GameObject->GetScene();
        return scene ? scene->IndexOfRoot(*m_GameObject) : 0;
    }
    const auto& siblings = m_Parent->m_Children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == m_GameObject) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("'" + m_GameObject->GetName() + "' cannot become a child of its own descendant '" +
                   parent->GetGameObject().GetName() + "'");
        return;
    }
    // Read before the link changes, since afterwards the same calls would answer relative to the
    // new parent.
    const glm::vec3 worldPosition = GetPosition();
    const glm::quat worldRotation = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();

    // Take ownership of this object away from its current owner.
    std::unique_ptr<GameObject> self;
    Scene* formerScene = m_GameObject->GetScene();
    if (m_Parent != nullptr) {
        auto& siblings = m_Parent->m_Children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == m_GameObject; });
        // The pointer is moved out before the erase, which would otherwise destroy the object
        // along with its slot.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = formerScene->TakeRoot(*m_GameObject);
    }

    LinkParent(parent);
    if (parent != nullptr) {
        m_GameObject->SetScene(parent->GetGameObject().GetScene());
        parent->m_Children.push_back(std::move(self));
    } else {
        formerScene->AddRoot(std::move(self));
    }

    // Without this step the local values stay as they were, and the object shifts with its new
    // parent's pose.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the world value is stored as it is, avoiding a division by zero.
        const glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    }

    // The object's own flag has not changed, but its new parent may differ in state: an active
    // object moved under an inactive one is deactivated. This comes last so that hooks run with
    // the new parent, scene and pose in place.
    GameObject& object = *m_GameObject;
    const bool parentActive = parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
    const bool nowActive = object.IsActiveSelf() && parentActive;
    if (nowActive != object.IsActiveInHierarchy()) {
        Lifecycle& lifecycle = Engine::Current().GetLifecycle();
        if (nowActive) {
            lifecycle.ActivateHierarchy(object);
        } else {
            lifecycle.DeactivateHierarchy(object);
        }
    }
}

}  // namespace Platform
