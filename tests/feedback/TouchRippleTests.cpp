/*
 * Sends presses through the event system to a touch area and follows the ripple that the builder
 * attached to it. After a press the ripple must be active and centred on the finger, then larger
 * and fainter, and finally inactive again; when a button takes the press it must stay inactive.
 * The helpers look up the ripple's rectangle and its active state afresh on each call.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "effects/FeedbackBuilder.h"
#include "feedback/TouchRipple.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/ui/Graphic.h"
#include "../platform/ui/UiTestTree.h"

namespace {

// The authored ripple on a play field that covers the screen's lower part only, so a ripple put
// by the screen's measure instead of the field's would land elsewhere.
class TouchRippleTest : public UiTestTree::UiTest {
protected:
    // The members are built before this body runs, and the area is declared after the canvas that
    // it is placed on.
    TouchRippleTest() { Content::FeedbackBuilder::AddTouchRipple(area); }

    Platform::RectTransform& Ring() const { return *area.GetGameObject().GetComponent<Korvel::Feedback::TouchRipple>()->m_Ripple; }
    bool Shown() const { return Ring().GetGameObject().IsActiveInHierarchy(); }

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Platform::TouchArea& area =
        MakeRect(canvas, "TouchArea", {540, 600}, {1080, 1200}).GetGameObject().AddComponent<Platform::TouchArea>();
    Platform::EventSystem events;
};

}  // namespace

TEST_F(TouchRippleTest, APressOnTheFieldShowsARippleCentredUnderTheFingerThatSwellsFadesAndGoes) {
    ASSERT_FALSE(Shown()) << "nothing shows before a tap";
    // One tap in the middle and two towards opposite corners. The second and third also show that
    // a ripple which has finished can be shown again.
    for (const glm::vec2 tap : {glm::vec2(540, 600), glm::vec2(100, 1100), glm::vec2(1000, 50)}) {
        events.PointerDown(OnScreen(tap));
        events.PointerUp(OnScreen(tap));
        Step(1);
        ASSERT_TRUE(Shown());
        const glm::vec2 centre = Ring().GetScreenRect().Center();
        EXPECT_NEAR(centre.x, OnScreen(tap).x, 1.0f);
        EXPECT_NEAR(centre.y, OnScreen(tap).y, 1.0f);
        // Taken after the first frame, so growth and fading are measured from a ripple already in
        // motion.
        const float startScale = Ring().GetTransform().GetLocalScale().x;
        const float startAlpha = Ring().GetGameObject().GetComponent<Platform::Graphic>()->m_Color.a;
        Step(10);
        EXPECT_GT(Ring().GetTransform().GetLocalScale().x, startScale) << "it swells";
        EXPECT_LT(Ring().GetGameObject().GetComponent<Platform::Graphic>()->m_Color.a, startAlpha) << "and fades";
        // 41 frames after the press in all.
        Step(30);
        EXPECT_FALSE(Shown()) << "a short motion, then gone";
    }
}

TEST_F(TouchRippleTest, APressAButtonTakesShowsNoRipple) {
    int clicks = 0;
    // Shares its centre with the touch area, so the press falls on both. The click count proves
    // that it reached the button.
    MakeButton(canvas, "Button", {540, 600}, {200, 200}, clicks);
    events.PointerDown(OnScreen({540, 600}));
    events.PointerUp(OnScreen({540, 600}));
    Step(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Shown());
}
