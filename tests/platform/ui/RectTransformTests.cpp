/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle, and how that rectangle and the element's Transform keep in step. Canvas coordinates
 * start at the bottom left with y going up; only screen rectangles count from the top. Rectangles
 * are expected to be right as soon as a value is set, while a Transform moved by a change of its
 * parent or of the screen is checked after Step has run the layout pass. A check placed on the
 * wrong side of Step therefore tests something else.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"
#include "UiTestTree.h"

using Platform::GameObject;
using Platform::Rect;
using Platform::RectTransform;

namespace {

class RectTransformTest : public UiTestTree::UiTest {
protected:
    // Made while the fixture is constructed, which GoogleTest does anew for each test and before
    // SetUp, so whatever MakeCanvas needs has to be ready when the base's constructor ends.
    Platform::Canvas& canvas = MakeCanvas("Canvas");
};

// Positions come out of float sums and in one test a rotation, so a thousandth of a unit is
// allowed.
void ExpectNear(const glm::vec2& actual, const glm::vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    ExpectNear(actual.min, expected.min);
    ExpectNear(actual.size, expected.size);
}

struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    glm::vec2 sizeDelta;
    glm::vec2 anchoredPosition;
    Rect expected;  // in the 1080 x 1920 canvas
};

// The size is the anchored span of the parent plus sizeDelta, and the pivot lies at its place
// within that span plus anchoredPosition. For the top-left row the pivot is at 0 + 20, 1920 - 30 =
// 20, 1890, and the full height of 80 below it gives 1810. With margins the size is 1080 - 40 by
// 1920 - 100 = 1040 x 1820; around the centre 540, 960 that starts at 20, 50.
const LayoutCase kLayouts[] = {
    {"fixed in the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {{440, 910}, {200, 100}}},
    {"fixed at the top-left", {0, 1}, {0, 1}, {0, 1}, {300, 80}, {20, -30}, {{20, 1810}, {300, 80}}},
    {"fixed at the bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 100}, {-10, 10}, {{970, 10}, {100, 100}}},
    {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {-100, 200}, {{390, 1110}, {100, 100}}},
    {"stretched over everything", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 1920}}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {{20, 50}, {1040, 1820}}},
    {"bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}, {{0, 1770}, {1080, 150}}},
    {"stretched pivot off centre", {0, 0}, {1, 0.5f}, {0, 0}, {-80, 0}, {40, 10}, {{40, 10}, {1000, 960}}},
};

}  // namespace

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionGiveTheRectangle) {
    for (const LayoutCase& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        auto& rect = GameObject::Create(layout.name, &canvas.GetTransform()).AddComponent<RectTransform>();
        rect.SetAnchorMin(layout.anchorMin);
        rect.SetAnchorMax(layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetSizeDelta(layout.sizeDelta);
        rect.SetAnchoredPosition(layout.anchoredPosition);
        ExpectRect(rect.GetRect(), layout.expected);
        // The canvas's corner is the origin, so for its direct children both rectangles are the
        // same; for deeper elements they differ.
        ExpectRect(rect.GetCanvasRect(), layout.expected);
        ExpectNear(rect.GetAnchoredPosition(), layout.anchoredPosition);
    }
}

TEST_F(RectTransformTest, AChildMeasuresAgainstItsParentsRectangle) {
    // MakeRect measures the centre of the new element from its parent's bottom-left corner, so
    // this panel spans 340 to 740 across and 760 to 1160 up.
    RectTransform& panel = MakeRect(canvas, "Panel", {540, 960}, {400, 400});
    auto& corner = GameObject::Create("Corner", &panel.GetTransform()).AddComponent<RectTransform>();
    corner.SetAnchorMin({0.5f, 0.0f});
    corner.SetAnchorMax({1.0f, 0.5f});
    // A new element has a size delta of 100 x 100, which would be added to the stretched size. At
    // zero the corner is just the anchored part: x from 200 to 400 and y from 0 to 200 within the
    // panel, which starts at 340, 760 on the canvas.
    corner.SetSizeDelta({0, 0});

    ExpectRect(corner.GetRect(), {{200, 0}, {200, 200}});
    ExpectRect(corner.GetCanvasRect(), {{540, 760}, {200, 200}});

    panel.SetSizeDelta({200, 200});  // the stretched child follows at once
    ExpectRect(corner.GetRect(), {{100, 0}, {100, 100}});
}

TEST_F(RectTransformTest, ACanvasChildTakesTheCanvasSizeAndTheCanvasItsOwnRectangle) {
    auto& root = canvas.GetGameObject().AddComponent<RectTransform>();
    ExpectRect(root.GetRect(), {{0, 0}, {1080, 1920}});
    // This canvas has no CanvasScaler, so a pixel is one canvas unit and the new size is taken as
    // it is, with no Step needed for the rectangle.
    Platform::Screen::SetSize(1536, 2048);
    ExpectRect(root.GetRect(), {{0, 0}, {1536, 2048}});
}

TEST_F(RectTransformTest, AResizedScreenKeepsTheAnchoredPositionAndTheTransformFollowsAtTheLayoutPass) {
    RectTransform& title = MakeRect(canvas, "Title", {0, 0}, {200, 100});
    title.SetAnchors({0.5f, 1.0f});
    title.SetPivot({0.5f, 1.0f});
    title.SetAnchoredPosition({0, -100});
    ExpectNear(glm::vec2(title.GetTransform().GetPosition()), {540, 1820});

    Platform::Screen::SetSize(1080, 2340);  // a taller phone
    // Worked out from the new height without a pass: the pivot hangs at 2340 - 100 = 2240, and the
    // title's height of 100 puts the bottom at 2140. The Transform's own position is checked only
    // after the Step below.
    ExpectRect(title.GetCanvasRect(), {{440, 2140}, {200, 100}});
    ExpectNear(title.GetAnchoredPosition(), {0, -100});

    Step();
    ExpectNear(glm::vec2(title.GetTransform().GetPosition()), {540, 2240});
    ExpectRect(title.GetCanvasRect(), {{440, 2140}, {200, 100}});
}

TEST_F(RectTransformTest, NewAnchorsKeepTheAnchoredPosition) {
    // Anchors are often set after the component exists: the element must land on the new anchor.
    auto& badge = GameObject::Create("Badge", &canvas.GetTransform()).AddComponent<RectTransform>();
    // If the setters held the element where it was by rewriting its anchored position, it would
    // stay at the old anchor. The position stays zero instead, so the pivot lands on the canvas's
    // corner.
    badge.SetAnchors({0, 0});
    badge.SetPivot({0, 0});
    ExpectRect(badge.GetRect(), {{0, 0}, {100, 100}});
    Step();
    ExpectNear(glm::vec2(badge.GetTransform().GetPosition()), {0, 0});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& icon = MakeRect(canvas, "Icon", {100, 100}, {50, 50});
    // The anchored position and the Transform describe one place. A move through the Transform has
    // to reach the anchored position, or the next layout pass would put the icon back.
    icon.GetTransform().SetLocalPosition(icon.GetTransform().GetLocalPosition() + glm::vec3(30, -20, 0));
    ExpectNear(icon.GetAnchoredPosition(), {130, 80});

    icon.GetTransform().SetPosition({500, 600, 0});  // world positions are canvas positions
    ExpectNear(icon.GetAnchoredPosition(), {500, 600});
    Step();
    ExpectRect(icon.GetCanvasRect(), {{475, 575}, {50, 50}});
}

TEST_F(RectTransformTest, WorldPositionsOfNestedElementsAreTheirPivotsInCanvasSpace) {
    RectTransform& panel = MakeRect(canvas, "Panel", {300, 400}, {200, 200});
    panel.SetPivot({0, 0});
    // With the pivot in its corner, the panel's origin is also the corner that the dot is measured
    // from, so 300, 400 and 150, 50 simply add up.
    panel.SetAnchoredPosition({300, 400});
    RectTransform& dot = MakeRect(panel, "Dot", {150, 50}, {10, 10});
    ExpectNear(glm::vec2(dot.GetTransform().GetPosition()), {450, 450});
    ExpectNear(dot.GetCanvasRect().Center(), {450, 450});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
    RectTransform& left = MakeRect(canvas, "Left", {200, 960}, {300, 300});
    RectTransform& right = MakeRect(canvas, "Right", {800, 960}, {500, 200});
    RectTransform& coin = MakeRect(left, "Coin", {150, 150}, {40, 40});
    const Rect before = coin.GetCanvasRect();

    coin.GetTransform().SetParent(&right.GetTransform());
    ExpectRect(coin.GetCanvasRect(), before);
    // Checked on both sides of the pass, because a pass that used an offset measured from the old
    // parent would make the coin jump.
    Step();
    ExpectRect(coin.GetCanvasRect(), before);
    // The coin's centre is at 200, 960, and the corner of the right panel at 800 - 250, 960 - 100
    // = 550, 860, which leaves -350, 100.
    ExpectNear(coin.GetAnchoredPosition(), {-350, 100});  // measured from the new parent's corner
}

TEST_F(RectTransformTest, TransformScaleAndRotationShapeTheCornersAroundThePivot) {
    RectTransform& button = MakeRect(canvas, "Button", {540, 960}, {200, 100});
    button.GetTransform().SetLocalScale({2, 2, 1});
    // The pivot is the centre and stays at 540, 960, so doubling the size moves the corner from
    // 440, 910 to 340, 860.
    ExpectRect(button.GetCanvasRect(), {{340, 860}, {400, 200}});
    ExpectRect(button.GetRect(), {{440, 910}, {200, 100}});  // the laid-out rectangle ignores the scale

    button.GetTransform().SetLocalScale({1, 1, 1});
    button.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn takes an offset x, y from the pivot to -y, x. The bottom-left corner at -100,
    // -50 goes to 50, -100, which is 590, 860 on the canvas; the opposite corner, at index 2, goes
    // to -50, 100.
    const auto corners = button.GetCanvasCorners();
    ExpectNear(corners[0], {590, 860});  // the bottom-left corner turned a quarter anticlockwise
    ExpectNear(corners[2], {490, 1060});
    // For a turned element this is the upright box around its corners, so width and height have
    // changed places.
    ExpectRect(button.GetCanvasRect(), {{490, 860}, {100, 200}});
}

TEST_F(RectTransformTest, TheScreenRectangleIsInPixelsFromTheTopLeft) {
    canvas.GetGameObject().AddComponent<Platform::CanvasScaler>();
    Platform::Screen::SetSize(540, 960);  // half the reference: half a pixel per canvas unit
    RectTransform& button = MakeRect(canvas, "Button", {540, 960}, {200, 100});
    ExpectRect(button.GetCanvasRect(), {{440, 910}, {200, 100}});
    // The top edge is at 1010 of 1920 canvas units, so it lies 910 below the top; at half a pixel
    // per unit that is 455, and the left edge at 440 becomes 220.
    ExpectRect(button.GetScreenRect(), {{220, 455}, {100, 50}});
}

TEST_F(RectTransformTest, AnElementOutsideAnyCanvasMeasuresFromNothing) {
    auto& loose = GameObject::Create("Loose").AddComponent<RectTransform>();
    loose.SetSizeDelta({80, 40});
    // With no parent to measure from, the anchors add neither size nor offset, and the centred
    // pivot at the origin leaves the corner at minus half the size.
    ExpectRect(loose.GetRect(), {{-40, -20}, {80, 40}});
    EXPECT_EQ(Platform::UiFrame::Of(loose.GetGameObject()).canvas, nullptr);
}

// The layout pass is skipped while nothing that moves rectangles changes; each kind of change
// must still bring the elements' Transforms along, however deep in the tree.
TEST_F(RectTransformTest, TheLayoutPassFollowsEveryChangeThatMovesRectangles) {
    RectTransform& panel = MakeRect(canvas, "Panel", {540, 960}, {400, 400});
    auto& corner = GameObject::Create("Corner", &panel.GetTransform()).AddComponent<RectTransform>();
    corner.SetAnchors({1, 1});
    Step();
    Step();  // a pass with nothing to do
    ExpectNear(glm::vec2(corner.GetTransform().GetPosition()), {740, 1160});

    panel.SetSizeDelta({200, 200});  // the parent's size: the child's anchor point moves
    Step();
    ExpectNear(glm::vec2(corner.GetTransform().GetPosition()), {640, 1060});

    RectTransform& wide = MakeRect(canvas, "Wide", {540, 960}, {1000, 200});
    wide.SetAnchors({0.5f, 1.0f});  // hangs from the top
    // On a canvas 1920 high this is again the centre, 960, so the anchor at the top makes no
    // difference until the screen's height changes at the end.
    wide.SetAnchoredPosition({0, -960});
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({0, 0});
    panel.SetAnchoredPosition({0, 0});
    Step();
    ExpectNear(glm::vec2(corner.GetTransform().GetPosition()), {1080, 1920});
    // Reparenting keeps the world position, and both centres are at 540, 960, so the stretched
    // panel fills the new parent exactly. Its top right corner is then at 540 + 500, 960 + 100.
    panel.GetTransform().SetParent(&wide.GetTransform());  // a parent of another size
    Step();
    ExpectRect(panel.GetRect(), {{0, 0}, {1000, 200}});
    ExpectNear(glm::vec2(corner.GetTransform().GetPosition()), {1040, 1060});

    Platform::Screen::SetSize(1080, 2340);  // the canvas's own size
    Step();
    // Only the topmost of the three elements hangs from the screen's top: its centre is now at
    // 2340 - 960 = 1380, and half its height of 200 gives 1480. The change has to pass through the
    // panel to reach the corner.
    ExpectNear(glm::vec2(corner.GetTransform().GetPosition()), {1040, 1480});
}

// Each canvas counts the changes in its own tree: a resize in one canvas, or in a canvas nested
// in it, is laid out at the next pass whatever the other canvases do, and a canvas with no change
// of its own is left as it stands.
TEST_F(RectTransformTest, ACanvasLaysOutTheChangesOfItsOwnTreeAndOfCanvasesNestedInIt) {
    Platform::Canvas& other = MakeCanvas("Other");
    RectTransform& panel = MakeRect(canvas, "Panel", {540, 960}, {400, 400});
    RectTransform& box = MakeRect(other, "Box", {300, 300}, {200, 200});
    // This canvas lies inside the panel, so its elements can be moved by the outer tree as well as
    // by changes of its own.
    Platform::Canvas& nested = GameObject::Create("Nested", &panel.GetTransform()).AddComponent<Platform::Canvas>();
    auto& nestedRect = nested.GetGameObject().AddComponent<RectTransform>();
    nestedRect.SetAnchorMin({0, 0});
    nestedRect.SetAnchorMax({1, 1});
    nestedRect.SetSizeDelta({0, 0});  // the whole panel
    auto& inPanel = GameObject::Create("InPanel", &nested.GetTransform()).AddComponent<RectTransform>();
    inPanel.SetAnchors({1, 1});
    auto& inBox = GameObject::Create("InBox", &box.GetTransform()).AddComponent<RectTransform>();
    inBox.SetAnchors({1, 1});
    Step();
    ExpectNear(glm::vec2(inPanel.GetTransform().GetPosition()), {740, 1160});
    ExpectNear(glm::vec2(inBox.GetTransform().GetPosition()), {400, 400});

    box.SetSizeDelta({100, 100});  // only the other canvas changes
    Step();
    ExpectNear(glm::vec2(inBox.GetTransform().GetPosition()), {350, 350});
    // The first canvas had no change, so its element must stand where the earlier pass put it.
    ExpectNear(glm::vec2(inPanel.GetTransform().GetPosition()), {740, 1160});

    panel.SetSizeDelta({200, 200});  // the nested canvas follows its outer one's tree
    Step();
    // The panel now reaches 100 to each side of 540, 960, and the nested canvas covers it, so its
    // top right anchor is at 640, 1060.
    ExpectNear(glm::vec2(inPanel.GetTransform().GetPosition()), {640, 1060});
    inPanel.SetAnchors({0, 0});  // a change inside the nested canvas itself
    Step();
    // The other end of the same panel: 540 - 100, 960 - 100.
    ExpectNear(glm::vec2(inPanel.GetTransform().GetPosition()), {440, 860});
    ExpectNear(glm::vec2(inBox.GetTransform().GetPosition()), {350, 350});
}
