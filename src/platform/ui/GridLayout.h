#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

// Places its active children that have a RectTransform in a grid of equal cells inside its own
// rectangle: the first child in the start corner, the next ones along the row away from it, then
// the next rows further away. Children are pinned to the grid's top-left corner and sized to the
// cell; their pivots are kept. The layout is applied when the grid is enabled and after every
// frame's updates, so children switched on or off close up at once.
class GridLayout : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };

    glm::vec2 m_CellSize{100.0f};
    glm::vec2 m_Spacing{0.0f};
    Corner m_StartCorner = Corner::UpperLeft;
    // Cells per row; 0 or less: as many as fit the grid's width (at least one).
    int m_ConstraintCount = 0;

    // The number of cells per row for the grid's current width.
    int GetColumnCount() const;
    void ApplyLayout();

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace Platform
