/*
 * Tests how a grid sizes its children and places them in cells. The fixture builds one grid with
 * five children; the tests change its start corner, column count, width or visible children, run
 * the layout directly or through Step, and compare the lower-left corners of the active children.
 * Those corners are relative to the grid, so its place on the canvas doesn't enter the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/GridLayout.h"
#include "UiTestTree.h"

using Platform::GameObject;
using Platform::GridLayout;
using Platform::RectTransform;

namespace {

// A 400 x 300 grid of five children, cells of 100 x 50 with spacing 10 x 20. The children have
// assorted pivots: the grid places them by their cells whatever the pivot.
class GridLayoutTest : public UiTestTree::UiTest {
protected:
    GridLayoutTest() {
        const glm::vec2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 1}, {0.25f, 0.75f}};
        for (int i = 0; i < 5; ++i) {
            RectTransform& child = MakeRect(gridRect, "Cell" + std::to_string(i), {0, 0}, {10, 10});
            child.SetPivot(pivots[i]);
            children.push_back(&child);
        }
        grid.m_CellSize = {100, 50};
        grid.m_Spacing = {10, 20};
    }

    // Hidden children are left out, so an expected list has one entry per active child, in
    // creation order.
    std::vector<glm::vec2> CellCorners() const {
        std::vector<glm::vec2> corners;
        for (const RectTransform* child : children) {
            if (child->GetGameObject().IsActiveSelf()) {
                corners.push_back(child->GetRect().min);
            }
        }
        return corners;
    }

    // These members initialise in declaration order and each of the first three needs the one
    // before it, so keep the order: canvas, rectangle, grid.
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& gridRect = MakeRect(canvas, "Grid", {540, 960}, {400, 300});
    GridLayout& grid = gridRect.GetGameObject().AddComponent<GridLayout>();
    std::vector<RectTransform*> children;
};

struct GridCase {
    const char* name;
    GridLayout::Corner corner;
    int columns;
    std::vector<glm::vec2> corners;  // each child's lower-left corner in the grid
};

// A step is cell plus spacing, 110 across and 70 down. From the upper left the first corner is at
// y = 300 - 50 = 250 and the second row at 180; from the right, x starts at 400 - 100 = 300 and
// falls to 190 and 80. A column count of 0 means as many as fit.
const GridCase kGrids[] = {
    {"upper left", GridLayout::Corner::UpperLeft, 3, {{0, 250}, {110, 250}, {220, 250}, {0, 180}, {110, 180}}},
    {"upper right", GridLayout::Corner::UpperRight, 3, {{300, 250}, {190, 250}, {80, 250}, {300, 180}, {190, 180}}},
    {"lower left", GridLayout::Corner::LowerLeft, 3, {{0, 0}, {110, 0}, {220, 0}, {0, 70}, {110, 70}}},
    {"lower right", GridLayout::Corner::LowerRight, 3, {{300, 0}, {190, 0}, {80, 0}, {300, 70}, {190, 70}}},
    {"two columns", GridLayout::Corner::UpperLeft, 2, {{0, 250}, {110, 250}, {0, 180}, {110, 180}, {0, 110}}},
    {"as many as fit", GridLayout::Corner::UpperLeft, 0, {{0, 250}, {110, 250}, {220, 250}, {0, 180}, {110, 180}}},
};

}  // namespace

TEST_F(GridLayoutTest, ChildrenFillCellsFromTheStartCorner) {
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        grid.m_StartCorner = c.corner;
        grid.m_ConstraintCount = c.columns;
        grid.ApplyLayout();
        EXPECT_EQ(CellCorners(), c.corners);
        for (const RectTransform* child : children) {
            // The children were made 10 x 10, so the layout must have resized them to the cell.
            EXPECT_EQ(child->GetSize(), glm::vec2(100, 50));
        }
    }
}

TEST_F(GridLayoutTest, FlexibleColumnsAreAsManyAsTheWidthHolds) {
    // The last column needs no spacing after it, so n columns take 110n - 10: 320 holds three, 319
    // two, and 430 exactly four. Below one cell's width the count stays at 1, even at width 0.
    const struct {
        float width;
        int columns;
    } cases[] = {{400, 3}, {430, 4}, {320, 3}, {319, 2}, {50, 1}, {0, 1}};
    for (const auto& c : cases) {
        gridRect.SetSizeDelta({c.width, gridRect.GetSizeDelta().y});
        EXPECT_EQ(grid.GetColumnCount(), c.columns) << "width " << c.width;
    }
}

TEST_F(GridLayoutTest, AHiddenChildGivesUpItsCellAtTheNextLayoutPass) {
    grid.m_ConstraintCount = 3;
    grid.ApplyLayout();
    // The third child moves into the second cell and the later ones follow, leaving four filled
    // cells without a gap.
    children[1]->GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(CellCorners(), (std::vector<glm::vec2>{{0, 250}, {110, 250}, {220, 250}, {0, 180}}));
}
