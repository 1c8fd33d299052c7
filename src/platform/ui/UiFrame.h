#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace Platform {

class Canvas;
class GameObject;

// Where one object of a UI tree sits: the matrix from its local frame (origin at its pivot) to
// canvas space, and its rectangle in that local frame. The renderer draws a graphic as the
// rectangle carried through the matrix; the pointer routing tests points against the same shape.
//
// Canvas space is in canvas units with its origin at the canvas's bottom-left corner, y up. An
// object without a RectTransform is a plain group: it keeps its parent's rectangle and moves it
// by its Transform. An object that is under no canvas measures from an empty rectangle.
struct UiFrame {
    glm::mat4 canvasFromLocal{1.0f};
    Rect rect;
    const Canvas* canvas = nullptr;  // the root canvas of the tree, none outside a canvas

    // The frame of the whole canvas: its own Transform plays no part, the screen places it.
    static UiFrame OfCanvas(const Canvas& canvas);
    // Walks from the root canvas down to `object`.
    static UiFrame Of(const GameObject& object);
    // The frame of a direct child of the object this frame belongs to.
    UiFrame Child(const GameObject& child) const;
    // Only the rectangles, which layout needs, without the cost of the matrices.
    static Rect RectOf(const GameObject& object);
    static Rect ChildRect(const GameObject& child, const Rect& parentRect);

    // Bottom-left, top-left, top-right, bottom-right, in canvas space.
    std::array<glm::vec2, 4> GetCorners() const;
    Rect GetCanvasBounds() const;
    // Pixels with the origin at the screen's top-left, y down; canvas units when under no canvas.
    Rect GetScreenBounds() const;
    // Whether a canvas-space point lies on the (possibly rotated or scaled) rectangle, edges
    // included. A rectangle squashed to nothing contains no point.
    bool Contains(const glm::vec2& canvasPoint) const;
};

}  // namespace Platform
