#include "platform/ui/WorldAnchor.h"

#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Platform {

void WorldAnchor::OnEnable() { m_EnabledAt = Time::TimeSinceStart(); }

void WorldAnchor::LateUpdate() {
    RectTransform* element = m_Element.Get();
    const Camera* camera = Camera::Main();
    if (element == nullptr || camera == nullptr) {
        return;
    }
    const Canvas* canvas = CanvasOf(*element);
    const auto risen = static_cast<float>(Time::TimeSinceStart() - m_EnabledAt) * m_RiseSpeed;
    const glm::vec3 point = GetTransform().GetPosition() + m_Offset + glm::vec3(0.0f, risen, 0.0f);
    const std::optional<glm::vec2> seen = camera->WorldToViewportPoint(point);
    element->GetGameObject().SetActive(seen.has_value());
    if (seen && canvas != nullptr) {
        // Anchored at the canvas's bottom-left corner, the anchored position is in canvas units.
        element->SetAnchors(glm::vec2(0.0f));
        const glm::vec2 size = canvas->GetSize();
        // Right under its canvas, as a label usually is, the element's parent rectangle is the canvas.
        if (element->GetTransform().GetParent() == &canvas->GetTransform()) {
            element->SetAnchoredPositionIn(Rect{glm::vec2(0.0f), size}, *seen * size);
        } else {
            element->SetAnchoredPosition(*seen * size);
        }
    }
}

const Canvas* WorldAnchor::CanvasOf(const RectTransform& element) {
    // Both counts only grow, so their sum changes whenever either does.
    const std::uint64_t generation = Transform::HierarchyGeneration() + GameObject::ComponentGeneration();
    if (&element != m_CanvasFor || generation != m_CanvasAt) {
        m_Canvas = Canvas::RootOf(element.GetGameObject());
        m_CanvasFor = &element;
        m_CanvasAt = generation;
    }
    return m_Canvas.Get();
}

}  // namespace Platform
