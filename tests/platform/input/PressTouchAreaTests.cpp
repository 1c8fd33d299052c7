/*
 * Presses the touch area through the event system without naming it, and checks the outcome, the
 * finger state left behind and whether the area heard the press. Unlike a button click, a
 * successful press stays down, so the caller has to end it with a release at the reported press
 * position.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "../ui/UiTestTree.h"

using Platform::EventSystem;
using Outcome = Platform::EventSystem::ClickOutcome;

namespace {

// The press behind the script commands "tap" and "swipe": at the centre of the first active
// touch area, as a player's finger would land there.
class PressTouchAreaTest : public UiTestTree::UiTest {
protected:
    // The area sits on a bare rectangle without an image, so it catches the press by its own
    // shape. The shared counter rises when an area hears a finger enter.
    Platform::TouchArea& MakeArea(Platform::Component& parent, glm::vec2 centre, glm::vec2 size) {
        auto& made = MakeRect(parent, "TouchArea", centre, size).GetGameObject().AddComponent<Platform::TouchArea>();
        made.m_OnFingerEnter.AddListener([this](const Platform::Gesture&) { ++enters; });
        return made;
    }

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    EventSystem events;
    int enters = 0;
};

}  // namespace

TEST_F(PressTouchAreaTest, TheAreaIsPressedAtItsCentreAndStaysPressed) {
    Platform::TouchArea& area = MakeArea(canvas, {540, 700}, {1080, 1000});

    EXPECT_EQ(events.PressTouchArea(), Outcome::Clicked);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(events.IsPointerDown());
    EXPECT_EQ(events.GetTouchedArea(), &area);
    EXPECT_EQ(events.GetPressPosition(), OnScreen({540, 700}));

    events.PointerUp(events.GetPressPosition());
    EXPECT_FALSE(area.IsTouched());
}

TEST_F(PressTouchAreaTest, WithoutAnAreaToPressNothingIsPressed) {
    EXPECT_EQ(events.PressTouchArea(), Outcome::NotFound);

    Platform::TouchArea& area = MakeArea(canvas, {540, 960}, {1080, 1920});
    area.GetGameObject().SetActive(false);
    // An area exists now but none is active, which is told apart from having no area at all.
    EXPECT_EQ(events.PressTouchArea(), Outcome::Hidden);

    area.GetGameObject().SetActive(true);
    // The area is 1920 high, so at y = -2000 it stays below the screen even if measured up from
    // its bottom edge: -2000 + 1920 = -80. Here no press is made at all, so there is nothing to
    // release.
    area.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({540, -2000});
    EXPECT_EQ(events.PressTouchArea(), Outcome::Missed) << "off the screen";

    EXPECT_FALSE(events.IsPointerDown());
    EXPECT_EQ(enters, 0);
}

TEST_F(PressTouchAreaTest, TheFirstActiveAreaIsPressed) {
    // The inactive area comes first in the scene and must be passed over; Hidden is the answer
    // when no active one follows.
    MakeArea(canvas, {540, 960}, {1080, 1920}).GetGameObject().SetActive(false);
    Platform::TouchArea& shown = MakeArea(canvas, {540, 500}, {600, 400});

    EXPECT_EQ(events.PressTouchArea(), Outcome::Clicked);
    EXPECT_EQ(events.GetTouchedArea(), &shown);
}

TEST_F(PressTouchAreaTest, ACoverTakesThePressAndTheAreaHearsNothing) {
    MakeArea(canvas, {540, 960}, {1080, 1920});
    int clicks = 0;
    Platform::Canvas& popUp = MakeCanvas("PopUp", 5);
    MakeButton(popUp, "Dim", {540, 960}, {1080, 1920}, clicks);

    // Missed says that the area did not get the press, not that no press was made. The finger is
    // down on the cover, so the release is still owed, and it clicks the cover because both ends
    // of the tap fell there.
    EXPECT_EQ(events.PressTouchArea(), Outcome::Missed);
    EXPECT_EQ(enters, 0);
    EXPECT_TRUE(events.IsPointerDown()) << "the finger landed, on the cover";
    events.PointerUp(events.GetPressPosition());
    EXPECT_EQ(clicks, 1);
}
