#include "platform/input/PointerRaycaster.h"

#include <ranges>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Platform {

namespace {

// A disabled selectable lets the event pass on to one above it.
Selectable* HandlerFor(const GameObject& object) {
    for (const Transform* transform = &object.GetTransform(); transform != nullptr; transform = transform->GetParent()) {
        for (Selectable* selectable : transform->GetGameObject().GetComponents<Selectable>()) {
            if (selectable->IsActiveAndEnabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

}  // namespace

PointerRaycaster::Hit PointerRaycaster::Raycast(const glm::vec2& screenPosition) {
    std::vector<Canvas*> canvases;
    Canvas::CollectInDrawOrder(canvases);
    for (Canvas* canvas : canvases | std::views::reverse) {
        const glm::vec2 point = canvas->ScreenToCanvas(screenPosition);
        std::vector<Canvas::DrawItem> items;
        canvas->CollectGraphics(items);
        for (const Canvas::DrawItem& item : items | std::views::reverse) {
            if (item.graphic->m_RaycastTarget && item.frame.Contains(point)) {
                return Hit{item.graphic, HandlerFor(item.graphic->GetGameObject()), canvas, point};
            }
        }
    }
    return Hit{};
}

}  // namespace Platform
