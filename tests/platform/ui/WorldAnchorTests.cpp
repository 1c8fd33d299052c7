#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WorldAnchor.h"
#include "UiTestTree.h"

namespace {

using Platform::GameObject;

// A square view from the origin along +Z, a canvas, and a label kept over a point in front.
class WorldAnchorTest : public UiTestTree::UiTest {
protected:
    WorldAnchorTest() {
        camera.SetAspect(1.0f);
        camera.m_FieldOfView = 90.0f;
        anchor.m_Element = &label;
    }

    static Platform::Camera& MakeEye() {
        GameObject& eye = GameObject::Create("Eye");
        eye.SetTag("MainCamera");
        return eye.AddComponent<Platform::Camera>();
    }

    glm::vec2 LabelAt() { return label.GetAnchoredPosition() / canvas.GetSize(); }

    Platform::Camera& camera = MakeEye();
    Platform::Canvas& canvas = MakeCanvas("Labels");
    Platform::RectTransform& label = MakeRect(canvas, "Label", {0.0f, 0.0f}, {100.0f, 40.0f});
    GameObject& place = GameObject::Create("Gate");
    Platform::WorldAnchor& anchor = place.AddComponent<Platform::WorldAnchor>();
};

TEST_F(WorldAnchorTest, TheLabelStandsWhereTheCameraSeesThePointAndGoesWhenThePointIsBehind) {
    struct Case {
        glm::vec3 point;
        bool seen;
        glm::vec2 viewport;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, true, {0.5f, 0.5f}},   // straight ahead: the middle
        {{5.0f, 0.0f, 10.0f}, true, {0.75f, 0.5f}},  // right, at 90 degrees of view: a quarter further
        {{0.0f, 10.0f, 10.0f}, true, {0.5f, 1.0f}},  // up at the edge of the view
        {{0.0f, 0.0f, -10.0f}, false, {}},           // behind
    };
    for (const Case& c : cases) {
        place.GetTransform().SetPosition(c.point);
        Step();
        EXPECT_EQ(label.GetGameObject().IsActiveSelf(), c.seen);
        if (c.seen) {
            EXPECT_NEAR(LabelAt().x, c.viewport.x, 1e-4f);
            EXPECT_NEAR(LabelAt().y, c.viewport.y, 1e-4f);
        }
    }
}

TEST_F(WorldAnchorTest, ALabelRisesFromWhereItWasShown) {
    place.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    anchor.m_RiseSpeed = 5.0f;
    Step(4, 0.25f);
    EXPECT_NEAR(LabelAt().y, 0.75f, 1e-3f) << "five units up after one second, at ten units away";
    place.SetActive(false);
    place.SetActive(true);
    Step(1, 0.0f);
    EXPECT_NEAR(LabelAt().y, 0.5f, 1e-3f) << "shown again: it starts from its place";
}

// The canvas a label stands on is kept between frames; moving the label off it, or giving the
// object it moved to a canvas of its own, must still reach the label.
TEST_F(WorldAnchorTest, TheLabelFollowsTheCanvasItStandsOn) {
    place.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    Step();
    const glm::vec2 middle = label.GetAnchoredPosition();
    ASSERT_NEAR(LabelAt().x, 0.5f, 1e-4f);

    GameObject& loose = GameObject::Create("Loose");
    label.GetTransform().SetParent(&loose.GetTransform(), false);
    label.SetAnchoredPosition({1.0f, 1.0f});
    Step();
    EXPECT_EQ(label.GetAnchoredPosition(), glm::vec2(1.0f, 1.0f));  // on no canvas: left where it is

    loose.AddComponent<Platform::Canvas>();
    Step();
    EXPECT_EQ(label.GetAnchoredPosition(), middle);
}

// Two amounts over one gate in one frame, the way coins passing close together show them.
TEST_F(WorldAnchorTest, LabelsKeptApartStackUpAndStayOnTheCanvas) {
    Platform::RectTransform& second = MakeRect(canvas, "Second", {0.0f, 0.0f}, {100.0f, 40.0f});
    GameObject& again = GameObject::Create("SameGate");
    auto& other = again.AddComponent<Platform::WorldAnchor>();
    other.m_Element = &second;
    anchor.m_KeepApart = true;
    other.m_KeepApart = true;
    // Far to the left, at the view's edge: the labels' centres would be on the canvas's edge.
    for (GameObject* gate : {&place, &again}) {
        gate->GetTransform().SetPosition({-10.0f, 0.0f, 10.0f});
    }
    Step();

    // Centred labels 100 x 40: a centre half a width in from the edge is a label wholly on the canvas.
    const glm::vec2 first = label.GetAnchoredPosition();
    const glm::vec2 upper = second.GetAnchoredPosition();
    EXPECT_NEAR(first.x, 50.0f, 1e-3f) << "moved in whole, not cut off the left edge";
    EXPECT_NEAR(upper.x, 50.0f, 1e-3f);
    EXPECT_NEAR(upper.y, first.y + 40.0f, 1e-3f) << "the second stands on the first";
    EXPECT_TRUE(label.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(second.GetGameObject().IsActiveSelf());
}

}  // namespace
