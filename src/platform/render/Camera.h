#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

// A camera: how the renderer projects the scene. The main camera is the first active one tagged
// "MainCamera". Components on the camera's object hear OnPreRender/OnPostRender around its render.
//
// It looks along its object's forward, local +Z, as every object faces (x right, y up: the world
// is left-handed), from the object's world position; the object's scale is ignored. Its matrices
// follow GL: camera space looks down -Z (a point in front has z < 0) and clip space keeps what
// lies within -w..w on every axis, the near plane at -w, the far plane at +w.
class Camera : public Component {
public:
    // Remembered between calls until a camera is enabled or disabled, or the one remembered stops
    // qualifying; a tag given to another enabled camera later is seen after the next such change.
    static Camera* Main();

    // Width / height: the set aspect, else the screen's.
    float GetAspect() const;

    void OnEnable() override;
    void OnDisable() override;
    void SetAspect(float aspect) { m_Aspect = aspect; }

    // World to camera space.
    glm::mat4 GetWorldToCameraMatrix() const;
    // Camera to clip space: m_FieldOfView (vertical, in degrees) or, when m_Orthographic,
    // m_OrthographicSize (half the view's height), then the aspect and the clip planes.
    glm::mat4 GetProjectionMatrix() const;
    // Where a world point appears on the view: (0, 0) bottom-left to (1, 1) top-right; none for
    // a point behind the camera.
    std::optional<glm::vec2> WorldToViewportPoint(const glm::vec3& world) const;

    // The renderer calls this around drawing with this camera.
    template <class Draw>
    void Render(Draw&& draw) {
        NotifyPreRender();
        draw(*this);
        NotifyPostRender();
    }

    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    // Degrees across that a perspective view keeps on a narrow screen, the vertical field of
    // view widening as needed (a tall phone still sees the whole play field); 0: none.
    float m_MinHorizontalFieldOfView = 0.0f;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000.0f;
    glm::vec4 m_BackgroundColor{0.75f, 0.93f, 0.86f, 1.0f};

private:
    void NotifyPreRender();
    void NotifyPostRender();
    const glm::mat4& GetWorldToClipMatrix() const;
    float GetVerticalFieldOfView(float aspect) const;  // radians

    float m_Aspect = 0.0f;  // 0: follow the screen

    // Labels ask where many points appear each frame: projection x view is kept with what it
    // was worked out from.
    struct Lens {
        bool orthographic;
        float orthographicSize, fieldOfView, minHorizontalFieldOfView, nearClip, farClip, aspect;
        bool operator==(const Lens&) const = default;
    };
    mutable std::uint64_t m_ClipStamp = 0;
    mutable Lens m_ClipLens{};
    mutable glm::mat4 m_WorldToClip{1.0f};
};

}  // namespace Platform
