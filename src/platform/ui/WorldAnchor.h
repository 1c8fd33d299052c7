#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

class Canvas;

// Keeps a UI element over a point of the 3D world: every frame the element (on a screen canvas)
// is moved to where the main camera sees this object's position plus m_Offset, rising by
// m_RiseSpeed world units a second of game time since this component was last enabled, and
// hidden while the point is behind the camera. A label over a scene object, without world-space
// text; labels shown one after another over one place stack up instead of covering each other.
// With m_KeepApart the element's whole rectangle stays on the canvas and off the other such
// labels of the frame (LabelSpacing); one with no room left is hidden for the frame.
class WorldAnchor : public Component {
public:
    Ref<RectTransform> m_Element;
    glm::vec3 m_Offset{0.0f};
    float m_RiseSpeed = 0.0f;
    bool m_KeepApart = false;

    void OnEnable() override;
    void LateUpdate() override;

private:
    // Where the element's pivot goes once its rectangle is kept on the canvas and apart.
    std::optional<glm::vec2> Spaced(const RectTransform& element, glm::vec2 position, glm::vec2 canvasSize);

    // The canvas the element stands on, looked up again only after objects changed parents or
    // components came or went anywhere: the walk up the tree would otherwise run every frame.
    const Canvas* CanvasOf(const RectTransform& element);

    double m_EnabledAt = 0.0;
    const RectTransform* m_CanvasFor = nullptr;
    std::uint64_t m_CanvasAt = 0;
    Ref<Canvas> m_Canvas;
};

}  // namespace Platform
