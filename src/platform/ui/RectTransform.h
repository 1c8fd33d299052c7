#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Rect.h"

namespace Platform {

class GameObject;

// The rectangle of a UI element, laid out against its parent's rectangle (for a child of a
// canvas: the whole canvas), in canvas units:
// - the anchors are fractions of the parent's rectangle; equal anchors pin a fixed-size element
//   to one point of the parent, spread anchors stretch it with the parent;
// - size = (anchor max - anchor min) * parent size + size delta;
// - the anchored position is where the pivot sits relative to the anchor point chosen by the
//   pivot between the two anchors (the anchor itself when they are equal).
//
// The object's Transform and the anchored position are two views of one placement. The
// Transform's local position is the pivot's position relative to the parent's pivot (relative to
// a canvas's bottom-left corner), so world positions, Transform moves, rotation and scale work on
// UI objects as on any other. When the parent's rectangle or the anchors change (a new screen
// size, a new match blend), the anchored position is what stays: the rectangle queries see the
// change at once, and the Transform follows at the canvas's next layout pass (its LateUpdate).
// A Transform moved by other code moves the anchored position with it, and so does a new parent:
// the position kept by the reparenting becomes the truth.
class RectTransform : public Component {
public:
    const glm::vec2& GetAnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const glm::vec2& anchor) { Change(m_AnchorMin, anchor); }
    const glm::vec2& GetAnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const glm::vec2& anchor) { Change(m_AnchorMax, anchor); }
    // Both anchors on one point of the parent: a fixed-size element pinned there.
    void SetAnchors(const glm::vec2& anchor) {
        SetAnchorMin(anchor);
        SetAnchorMax(anchor);
    }
    const glm::vec2& GetPivot() const { return m_Pivot; }
    void SetPivot(const glm::vec2& pivot) { Change(m_Pivot, pivot); }
    const glm::vec2& GetSizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const glm::vec2& sizeDelta) { Change(m_SizeDelta, sizeDelta); }

    // Counts the changes that can move elements' rectangles anywhere (elements coming and going,
    // objects changing parents, elements outside a canvas changing): a canvas lays its tree out
    // again only after one, after a change of anchors, pivot or size in its own tree (which it
    // counts itself), or when its own size changes. Most frames change nothing, and a game
    // screen holds hundreds of elements.
    static std::uint64_t LayoutGeneration();

    glm::vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);

    // The element's rectangle with its origin at the parent rectangle's bottom-left corner, as
    // laid out (the Transform's rotation and scale not applied). A canvas's own: the canvas.
    Rect GetRect() const;
    glm::vec2 GetSize() const { return GetRect().size; }
    // Bottom-left, top-left, top-right, bottom-right in canvas space (origin at the canvas's
    // bottom-left, y up), with every rotation and scale on the way applied.
    std::array<glm::vec2, 4> GetCanvasCorners() const;
    Rect GetCanvasRect() const;
    // In screen pixels, origin at the screen's top-left, y down (where SDL puts pointer positions).
    Rect GetScreenRect() const;

    // The layout's arithmetic, for a parent whose rectangle is `parentRect` in its local frame.
    glm::vec2 GetSizeIn(const Rect& parentRect) const;
    glm::vec2 GetPivotPositionIn(const Rect& parentRect) const;
    // The element's rectangle in its own frame, whose origin is its pivot.
    Rect GetOwnRectIn(const Rect& parentRect) const;

    // The canvas's layout pass: writes the placement into the Transform; nothing moves on screen.
    void ApplyPlacement(const Rect& parentRect);
    // SetAnchoredPosition for a caller that knows the parent's rectangle, which saves the walk
    // up the tree that finds it.
    void SetAnchoredPositionIn(const Rect& parentRect, const glm::vec2& position);

    void Awake() override;
    void OnDestroy() override;

private:
    void Change(glm::vec2& field, const glm::vec2& value);
    void PlaceAt(const Rect& parentRect, const glm::vec2& anchored);
    glm::vec2 AnchorPointIn(const Rect& parentRect) const;
    glm::vec2 GetAnchoredPositionIn(const Rect& parentRect) const;
    Rect ParentRect() const;
    bool IsCanvasRoot() const;

    // The anchor point the Transform was last placed against, and under which parent. Until the
    // first placement the Transform's local position is read as the anchored position.
    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_SizeDelta{100.0f};

    bool m_Placed = false;
    glm::vec2 m_PlacedAnchorPoint{0.0f};
    Ref<GameObject> m_PlacedParent;
};

}  // namespace Platform
