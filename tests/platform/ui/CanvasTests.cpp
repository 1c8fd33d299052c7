/*
 * Checks which canvases and graphics are drawn and in what order, and how points go between screen
 * and canvas. Canvas::CollectInDrawOrder lists the canvases and CollectGraphics the graphics of
 * one canvas, with later entries above earlier ones. Two helpers turn these lists into object
 * names, so an expected order reads as plain text. What is disabled or sits on an inactive object
 * is left out of both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "UiTestTree.h"

using Platform::Canvas;
using Platform::GameObject;

namespace {

class CanvasTest : public UiTestTree::UiTest {
protected:
    // Compares by name and not by pointer, so a failed check shows which graphic is out of place.
    // Names must therefore differ within a test.
    static std::vector<std::string> DrawnNames(const Canvas& canvas) {
        std::vector<std::string> names;
        std::vector<Canvas::DrawItem> items;
        canvas.CollectGraphics(items);
        for (const Canvas::DrawItem& item : items) {
            names.push_back(item.graphic->GetGameObject().GetName());
        }
        return names;
    }

    // The collection takes no starting object and covers the canvases of the scene, so one left
    // over from elsewhere would show up in the list.
    static std::vector<std::string> CanvasNames() {
        std::vector<std::string> names;
        std::vector<Canvas*> canvases;
        Canvas::CollectInDrawOrder(canvases);
        for (const Canvas* canvas : canvases) {
            names.push_back(canvas->GetGameObject().GetName());
        }
        return names;
    }
};

}  // namespace

TEST_F(CanvasTest, GraphicsAreDrawnParentsFirstThenChildrenInSiblingOrder) {
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<Platform::Image>();  // a full-screen backdrop
    Platform::Image& panel = MakeImage(canvas, "Panel", {540, 960}, {600, 600});
    MakeImage(panel, "Icon", {100, 100}, {50, 50});
    MakeRect(panel, "Label", {300, 300}, {200, 50}).GetGameObject().AddComponent<Platform::Text>();
    MakeImage(canvas, "Overlay", {540, 960}, {100, 100});
    Platform::Image& hidden = MakeImage(panel, "Hidden", {0, 0}, {10, 10});
    hidden.GetGameObject().SetActive(false);
    Platform::Image& off = MakeImage(canvas, "Off", {0, 0}, {10, 10});
    off.SetEnabled(false);

    // The walk goes into depth first: Panel is followed by its children Icon and Label before its
    // sibling Overlay. Hidden has an inactive object and Off is a disabled component, and both are
    // skipped.
    EXPECT_EQ(DrawnNames(canvas), (std::vector<std::string>{"Canvas", "Panel", "Icon", "Label", "Overlay"}));
}

TEST_F(CanvasTest, DrawItemsCarryTheCanvasSpaceShape) {
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage(canvas, "Panel", {540, 960}, {600, 400});
    std::vector<Canvas::DrawItem> items;
    canvas.CollectGraphics(items);
    ASSERT_EQ(items.size(), 1u);
    // The bounds hold the lower corner and the size. The panel is centred at (540, 960), so its
    // corner is 540 - 600 / 2 = 240 and 960 - 400 / 2 = 760.
    EXPECT_EQ(items[0].frame.GetCanvasBounds(), (Platform::Rect{{240, 760}, {600, 400}}));
    EXPECT_EQ(items[0].frame.canvas, &canvas);
}

TEST_F(CanvasTest, CanvasesAreOrderedCameraFirstThenOverlayEachBySortingOrder) {
    auto& camera = GameObject::Create("UICamera").AddComponent<Platform::Camera>();
    MakeCanvas("OverlayTop", 5);
    MakeCanvas("OverlayLow", -1);
    Canvas& cameraHigh = MakeCanvas("CameraHigh", 10);
    cameraHigh.m_RenderMode = Canvas::RenderMode::ScreenSpaceCamera;
    cameraHigh.m_RenderCamera = &camera;
    MakeCanvas("OverlaySame", 5);  // same order as OverlayTop, later in the scene: above it
    Canvas& cameraless = MakeCanvas("CameraModeWithoutCamera", 0);
    cameraless.m_RenderMode = Canvas::RenderMode::ScreenSpaceCamera;  // drawn as an overlay
    MakeCanvas("Disabled", 99).SetEnabled(false);
    MakeCanvas("Inactive", 99).GetGameObject().SetActive(false);
    Canvas& outer = MakeCanvas("Outer", 1);
    GameObject::Create("Nested", &outer.GetTransform()).AddComponent<Canvas>();

    // CameraHigh comes first in spite of its 10, because canvases with a camera go below the
    // overlays whatever their number. The overlays follow by number: -1, 0, 1, 5, 5. Nested is
    // missing because a canvas inside another one is not listed by itself.
    EXPECT_EQ(CanvasNames(), (std::vector<std::string>{"CameraHigh", "OverlayLow", "CameraModeWithoutCamera", "Outer",
                                                       "OverlayTop", "OverlaySame"}));
}

// Canvases of one sorting order follow the scene, not the order in which they were enabled or
// created: a canvas enabled again stays where it stands, and one moved under a later object
// moves back with it.
TEST_F(CanvasTest, TiesFollowTheSceneWhateverOrderCanvasesCameIn) {
    Canvas& first = MakeCanvas("First");
    MakeCanvas("Second");
    GameObject& holder = GameObject::Create("Holder");
    Canvas& moved = MakeCanvas("Moved");
    // Created after Moved but listed before it, since Inner ends up inside Group, which stands
    // ahead of Moved under Holder.
    Canvas& inner = MakeCanvas("Inner");
    GameObject& group = GameObject::Create("Group", &holder.GetTransform());
    inner.GetTransform().SetParent(&group.GetTransform());
    moved.GetTransform().SetParent(&holder.GetTransform());  // after Group among Holder's children
    // Going off and on again must not send First behind Second, as it would if ties followed the
    // order of enabling.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(CanvasNames(), (std::vector<std::string>{"First", "Second", "Inner", "Moved"}));

    first.GetGameObject().SetActive(false);
    EXPECT_EQ(CanvasNames(), (std::vector<std::string>{"Second", "Inner", "Moved"}));
}

TEST_F(CanvasTest, ScreenAndCanvasPointsConvertBothWays) {
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<Platform::CanvasScaler>();
    Platform::Screen::SetSize(540, 960);
    // The screen is half the reference, so the scale is 0.5. x becomes 100 / 0.5 = 200, and y is
    // turned round before it is scaled: (960 - 60) / 0.5 = 1800.
    const glm::vec2 canvasPoint = canvas.ScreenToCanvas({100, 60});
    EXPECT_FLOAT_EQ(canvasPoint.x, 200.0f);
    EXPECT_FLOAT_EQ(canvasPoint.y, 1800.0f);  // near the top: SDL's y runs down
    // Takes the converted point as its input, so both the turn of y and the scale have to be
    // undone to get back to (100, 60).
    const glm::vec2 back = canvas.CanvasToScreen(canvasPoint);
    EXPECT_FLOAT_EQ(back.x, 100.0f);
    EXPECT_FLOAT_EQ(back.y, 60.0f);
}
