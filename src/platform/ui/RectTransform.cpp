/*
 * Turns anchors, pivot and size, measured against the parent's rectangle, into a local position on
 * the Transform, and works rectangles back out of it. The anchored position is not stored: it is
 * the local position less the anchor point recorded at the last placement. Changes to the layout
 * fields only raise a counter, which Canvas::LateUpdate compares before it places the tree again
 * through ApplyPlacement.
 */
#include "platform/ui/RectTransform.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"

namespace Platform {

namespace {

GameObject* ParentObject(const Transform& transform) {
    Transform* parent = transform.GetParent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

}  // namespace

glm::vec2 RectTransform::GetAnchoredPosition() const {
    return GetAnchoredPositionIn(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    PlaceAt(ParentRect(), position);
}

void RectTransform::SetAnchoredPositionIn(const Rect& parentRect, const glm::vec2& position) {
    PlaceAt(parentRect, position);
}

void RectTransform::ApplyPlacement(const Rect& parentRect) {
    // The offset is read against the old anchor point before PlaceAt records the new one, so it
    // survives a resize. With both anchors at 0.5 and a parent from 0 growing from 100 to 200
    // wide, local x 60 is offset 10 and becomes 110.
    PlaceAt(parentRect, GetAnchoredPositionIn(parentRect));
}

void RectTransform::PlaceAt(const Rect& parentRect, const glm::vec2& anchored) {
    Transform& transform = GetTransform();
    const glm::vec2 anchor = AnchorPointIn(parentRect);
    transform.SetLocalPosition(glm::vec3(anchor + anchored, transform.GetLocalPosition().z));
    m_PlacedAnchorPoint = anchor;
    // Labels are placed every frame under the same parent: the reference is kept, not made anew.
    if (GameObject* parent = ParentObject(transform); m_PlacedParent.Get() != parent) {
        m_PlacedParent = parent;
    }
    m_Placed = true;
}

namespace {

std::uint64_t g_LayoutChanges = 0;

}  // namespace

std::uint64_t RectTransform::LayoutGeneration() { return g_LayoutChanges + Transform::HierarchyGeneration(); }

void RectTransform::Change(glm::vec2& field, const glm::vec2& value) {
    if (field == value) {
        return;
    }
    field = value;
    // Only the tree of this element's canvas is laid out again: a label resized over a gate
    // leaves the other canvases as they stand. Outside a canvas, every canvas looks again.
    if (Canvas* canvas = Canvas::RootOf(GetGameObject())) {
        canvas->NoteLayoutChange();
    } else {
        ++g_LayoutChanges;
    }
}

void RectTransform::Awake() {
    ++g_LayoutChanges;  // an object with children may just have become an element
    if (!IsCanvasRoot()) {
        ApplyPlacement(ParentRect());
    }
}

void RectTransform::OnDestroy() { ++g_LayoutChanges; }

Rect RectTransform::GetRect() const {
    if (IsCanvasRoot()) {
        return UiFrame::Of(GetGameObject()).rect;
    }
    const Rect parent = ParentRect();
    const glm::vec2 size = GetSizeIn(parent);
    // The corner is measured from the parent's lower corner. Parent min -50 and size 100, centred
    // anchors and pivot, size 20 and no offset: 0 - 10 + 50 = 40.
    return Rect{GetPivotPositionIn(parent) - m_Pivot * size - parent.min, size};
}

std::array<glm::vec2, 4> RectTransform::GetCanvasCorners() const {
    return UiFrame::Of(GetGameObject()).GetCorners();
}

Rect RectTransform::GetCanvasRect() const {
    return UiFrame::Of(GetGameObject()).GetCanvasBounds();
}

Rect RectTransform::GetScreenRect() const {
    return UiFrame::Of(GetGameObject()).GetScreenBounds();
}

glm::vec2 RectTransform::GetSizeIn(const Rect& parentRect) const {
    // Anchors 0 and 1 in a parent 100 wide with a delta of -20 give 80; equal anchors leave the
    // delta alone as the size.
    return (m_AnchorMax - m_AnchorMin) * parentRect.size + m_SizeDelta;
}

glm::vec2 RectTransform::GetPivotPositionIn(const Rect& parentRect) const {
    return AnchorPointIn(parentRect) + GetAnchoredPositionIn(parentRect);
}

Rect RectTransform::GetOwnRectIn(const Rect& parentRect) const {
    const glm::vec2 size = GetSizeIn(parentRect);
    return Rect{-m_Pivot * size, size};
}

glm::vec2 RectTransform::AnchorPointIn(const Rect& parentRect) const {
    // Between separate anchors the pivot picks the point: 0.2 and 0.6 with pivot 0.5 give 0.4 of
    // the parent.
    return parentRect.min + parentRect.size * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

glm::vec2 RectTransform::GetAnchoredPositionIn(const Rect& parentRect) const {
    const Transform& transform = GetTransform();
    const glm::vec2 local(transform.GetLocalPosition());
    if (!m_Placed) {
        // Until the first placement the local position itself counts as the offset.
        return local;
    }
    const bool sameParent = m_PlacedParent.Get() == ParentObject(transform);
    // Under a new parent the recorded point means nothing, so the new parent's is used and the
    // next placement leaves the local position unchanged.
    return local - (sameParent ? m_PlacedAnchorPoint : AnchorPointIn(parentRect));
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = ParentObject(GetTransform());
    return parent != nullptr ? UiFrame::RectOf(*parent) : Rect{};
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* root = Canvas::RootOf(GetGameObject());
    return root != nullptr && &root->GetGameObject() == &GetGameObject();
}

}  // namespace Platform
