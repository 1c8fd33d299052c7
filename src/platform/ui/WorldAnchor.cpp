#include "platform/ui/WorldAnchor.h"

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LabelSpacing.h"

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
    bool shown = seen.has_value();
    if (seen && canvas != nullptr) {
        const glm::vec2 size = canvas->GetSize();
        // Anchored at the canvas's bottom-left corner, the anchored position is in canvas units.
        element->SetAnchors(glm::vec2(0.0f));
        const std::optional<glm::vec2> position = m_KeepApart ? Spaced(*element, *seen * size, size) : *seen * size;
        shown = position.has_value();
        if (!shown) {
            // no room left on the canvas this frame
        } else if (element->GetTransform().GetParent() == &canvas->GetTransform()) {
            // Right under its canvas, as a label usually is, the element's parent rectangle is the canvas.
            element->SetAnchoredPositionIn(Rect{glm::vec2(0.0f), size}, *position);
        } else {
            element->SetAnchoredPosition(*position);
        }
    }
    element->GetGameObject().SetActive(shown);
}

std::optional<glm::vec2> WorldAnchor::Spaced(const RectTransform& element, glm::vec2 position, glm::vec2 canvasSize) {
    const glm::vec2 own = element.GetSizeDelta();
    const glm::vec2 pivot = element.GetPivot();
    const std::optional<Rect> placed = Engine::Current().GetLabelSpacing().Place(
        position + (glm::vec2(0.5f) - pivot) * own, own, canvasSize, Time::FrameCount());
    if (!placed) {
        return std::nullopt;
    }
    return placed->min + pivot * own;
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
