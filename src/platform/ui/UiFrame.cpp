#include "platform/ui/UiFrame.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

UiFrame UiFrame::OfCanvas(const Canvas& canvas) {
    return UiFrame{.rect = Rect{glm::vec2(0.0f), canvas.GetSize()}, .canvas = &canvas};
}

namespace {

// The frame of `object` from the top of its tree down, starting over at its root canvas: by
// recursion up the parents, so asking (every frame, for many elements) allocates nothing.
UiFrame FrameBelow(const GameObject& object, const Canvas* root) {
    if (root != nullptr && &object == &root->GetGameObject()) {
        return UiFrame::OfCanvas(*root);
    }
    const Transform* parent = object.GetTransform().GetParent();
    const UiFrame above = parent != nullptr ? FrameBelow(parent->GetGameObject(), root) : UiFrame{};
    return above.Child(object);
}

Rect RectBelow(const GameObject& object, const Canvas* root) {
    if (root != nullptr && &object == &root->GetGameObject()) {
        return UiFrame::OfCanvas(*root).rect;
    }
    const Transform* parent = object.GetTransform().GetParent();
    return UiFrame::ChildRect(object, parent != nullptr ? RectBelow(parent->GetGameObject(), root) : Rect{});
}

}  // namespace

UiFrame UiFrame::Of(const GameObject& object) { return FrameBelow(object, Canvas::RootOf(object)); }

Rect UiFrame::RectOf(const GameObject& object) { return RectBelow(object, Canvas::RootOf(object)); }

Rect UiFrame::ChildRect(const GameObject& child, const Rect& parentRect) {
    const auto* layout = child.GetComponent<RectTransform>();
    return layout != nullptr ? layout->GetOwnRectIn(parentRect) : parentRect;  // a plain group keeps its parent's
}

UiFrame UiFrame::Child(const GameObject& child) const {
    const Transform& transform = child.GetTransform();
    UiFrame frame{.rect = ChildRect(child, rect), .canvas = canvas};
    glm::vec3 position = transform.GetLocalPosition();
    if (const auto* layout = child.GetComponent<RectTransform>()) {
        position = glm::vec3(layout->GetPivotPositionIn(rect), position.z);
    }
    frame.canvasFromLocal = canvasFromLocal * glm::translate(glm::mat4(1.0f), position) *
                            glm::mat4_cast(transform.GetLocalRotation()) *
                            glm::scale(glm::mat4(1.0f), transform.GetLocalScale());
    return frame;
}

std::array<glm::vec2, 4> UiFrame::GetCorners() const {
    const glm::vec2 low = rect.min;
    const glm::vec2 high = rect.Max();
    const std::array<glm::vec2, 4> local{low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
    std::array<glm::vec2, 4> corners;
    std::transform(local.begin(), local.end(), corners.begin(), [&](const glm::vec2& point) {
        return glm::vec2(canvasFromLocal * glm::vec4(point, 0.0f, 1.0f));
    });
    return corners;
}

Rect UiFrame::GetCanvasBounds() const {
    const auto corners = GetCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect{low, high - low};
}

Rect UiFrame::GetScreenBounds() const {
    const Rect bounds = GetCanvasBounds();
    if (canvas == nullptr) {
        return bounds;
    }
    const glm::vec2 topLeft = canvas->CanvasToScreen(glm::vec2(bounds.min.x, bounds.Max().y));
    return Rect{topLeft, bounds.size * canvas->GetScaleFactor()};
}

bool UiFrame::Contains(const glm::vec2& canvasPoint) const {
    const auto corners = GetCorners();
    const float area = Cross(corners[1] - corners[0], corners[3] - corners[0]);
    // Written so that a NaN (from a broken scale or position) counts as no area.
    if (!(std::abs(area) > 0.0f) || !std::isfinite(canvasPoint.x) || !std::isfinite(canvasPoint.y)) {
        return false;
    }
    // Inside a convex outline when the point is on the same side of every edge; a mirrored
    // element (negative scale) winds the other way, hence either sign.
    bool anyNegative = false;
    bool anyPositive = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2& from = corners[i];
        const glm::vec2& to = corners[(i + 1) % corners.size()];
        const float side = Cross(to - from, canvasPoint - from);
        anyNegative = anyNegative || side < 0.0f;
        anyPositive = anyPositive || side > 0.0f;
    }
    return !(anyNegative && anyPositive);
}

}  // namespace Platform
