/*
 * Walks the canvases and their graphics from last drawn to first and stops at the first raycast
 * target whose frame holds the point. Only then does it climb from that graphic's object through
 * its parents to find who answers for it. No state is kept between calls, since the lists are
 * collected anew each time.
 */
#include "platform/input/PointerRaycaster.h"

#include <ranges>
#include <vector>

#include "platform/input/TouchArea.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace Platform {

namespace {

// The nearest enabled T on the object or above it: a disabled selectable lets the event pass on
// to one above it.
template <class T>
T* NearestEnabled(const GameObject& object) {
    // The climb starts at the object itself, so its own enabled component wins over a parent's.
    for (const Transform* transform = &object.GetTransform(); transform != nullptr; transform = transform->GetParent()) {
        for (T* component : transform->GetGameObject().GetComponents<T>()) {
            if (component->IsActiveAndEnabled()) {
                return component;
            }
        }
    }
    return nullptr;
}

PointerRaycaster::Hit HitOn(Graphic& graphic, Canvas& canvas, const glm::vec2& point) {
    const GameObject& object = graphic.GetGameObject();
    Selectable* handler = NearestEnabled<Selectable>(object);
    // Searched only when no selectable was found, so a hit carries at most one of the two.
    TouchArea* area = handler == nullptr ? NearestEnabled<TouchArea>(object) : nullptr;
    return PointerRaycaster::Hit{&graphic, handler, area, &canvas, point};
}

}  // namespace

PointerRaycaster::Hit PointerRaycaster::Raycast(const glm::vec2& screenPosition) {
    std::vector<Canvas*> canvases;
    Canvas::CollectInDrawOrder(canvases);
    for (Canvas* canvas : canvases | std::views::reverse) {
        // Frames are tested in canvas coordinates, so the screen point is converted anew for each
        // canvas.
        const glm::vec2 point = canvas->ScreenToCanvas(screenPosition);
        std::vector<Canvas::DrawItem> items;
        canvas->CollectGraphics(items);
        for (const Canvas::DrawItem& item : items | std::views::reverse) {
            if (item.graphic->m_RaycastTarget && item.frame.Contains(point)) {
                return HitOn(*item.graphic, *canvas, point);
            }
        }
    }
    return Hit{};
}

}  // namespace Platform
