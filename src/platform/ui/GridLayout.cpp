/*
 * Gives each active child that has a RectTransform a cell by its place among such children, and
 * writes anchors, size and position into it. OnEnable and LateUpdate both run the whole of
 * ApplyLayout, which reads the grid's current rectangle and fields, so nothing has to be
 * invalidated when these change.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"

namespace Platform {

namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& grid) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < grid.GetChildCount(); ++i) {
        GameObject& child = grid.GetChild(i).GetGameObject();
        if (auto* rect = child.GetComponent<RectTransform>(); rect != nullptr && child.IsActiveSelf()) {
            children.push_back(rect);
        }
    }
    return children;
}

}  // namespace

int GridLayout::GetColumnCount() const {
    if (m_ConstraintCount > 0) {
        return m_ConstraintCount;
    }
    const float width = UiFrame::Of(GetGameObject()).rect.size.x;
    const float step = m_CellSize.x + m_Spacing.x;
    // Written as a negation so that a NaN step also ends in one column.
    if (!(step > 0.0f)) {
        return 1;
    }
    // The last cell needs no spacing after it.
    const float fit = std::floor((width + m_Spacing.x) / step);
    // Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The cap keeps the
    // cast within int's range.
    return fit >= 1.0f ? static_cast<int>(std::min(fit, 1.0e6f)) : 1;
}

void GridLayout::ApplyLayout() {
    const glm::vec2 size = UiFrame::Of(GetGameObject()).rect.size;
    const int columns = GetColumnCount();
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    const glm::vec2 step = m_CellSize + m_Spacing;
    const std::vector<RectTransform*> children = LaidOutChildren(GetTransform());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, index 4 falls in column 1, row 1.
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        // The cell's top-left corner, measured right and down from the grid's top-left corner.
        const float left = fromRight ? size.x - m_CellSize.x - column * step.x : column * step.x;
        const float down = fromBottom ? size.y - m_CellSize.y - row * step.y : row * step.y;
        RectTransform& child = *children[i];
        child.SetAnchors(glm::vec2(0.0f, 1.0f));
        child.SetSizeDelta(m_CellSize);
        // Set after the anchors, which decide what the position is measured from. A centred pivot
        // in a 100-unit cell puts the first child of an upper-left grid at (50, -50).
        child.SetAnchoredPosition(glm::vec2(left + child.GetPivot().x * m_CellSize.x,
                                            -down - (1.0f - child.GetPivot().y) * m_CellSize.y));
    }
}

void GridLayout::OnEnable() {
    ApplyLayout();
}

void GridLayout::LateUpdate() {
    ApplyLayout();
}

}  // namespace Platform
