/*
 * Taps buttons by name, or directly by reference, and checks the outcome that comes back against
 * what was really clicked. The fixture lays one 250 by 120 button on a canvas and counts its
 * clicks. A test changes one condition, such as visibility, cover or position, taps, and then
 * reads the outcome. Most also read the counter, because a tap that misses its button can still
 * land on something else.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "../ui/UiTestTree.h"

using Platform::EventSystem;
using Platform::GameObject;
using Outcome = Platform::EventSystem::ClickOutcome;

namespace {

// The script command "click NAME": a tap at the button's centre, as a player would make it.
class ClickButtonNamedTest : public UiTestTree::UiTest {
protected:
    // Members are initialised in the order they are declared, so the canvas and the counter must
    // stay above addCoin, whose initialiser uses both.
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    EventSystem events;
    int addCoinClicks = 0;
    Platform::Button& addCoin = MakeButton(canvas, "AddCoin", {300, 200}, {250, 120}, addCoinClicks);
};

}  // namespace

TEST_F(ClickButtonNamedTest, AVisibleInteractableButtonIsClicked) {
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Clicked);
    EXPECT_EQ(addCoinClicks, 1);
    // The click is a full press and release, so no pointer may be left down afterwards.
    EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(ClickButtonNamedTest, AnUnknownNameIsNotFound) {
    MakeImage(canvas, "Backdrop", {540, 960}, {10, 10});  // named, but no button
    EXPECT_EQ(events.ClickButtonNamed("Merge"), Outcome::NotFound);
    EXPECT_EQ(events.ClickButtonNamed("Backdrop"), Outcome::NotFound);
}

TEST_F(ClickButtonNamedTest, AHiddenButtonIsNotTapped) {
    // The canvas is switched off, not the button itself, so Hidden must take inactive parents into
    // account.
    canvas.GetGameObject().SetActive(false);
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Hidden);
    EXPECT_EQ(addCoinClicks, 0);
}

TEST_F(ClickButtonNamedTest, ACoveredButtonMissesAndTheCoverTakesTheTap) {
    int popupClicks = 0;
    Platform::Canvas& popup = MakeCanvas("Popup", 5);
    // At 1080 by 1920 around (540, 960) the cover spans the canvas from corner to corner,
    // AddCoin's centre at (300, 200) included.
    MakeButton(popup, "Dim", {540, 960}, {1080, 1920}, popupClicks);
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Missed);
    EXPECT_EQ(addCoinClicks, 0);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(ClickButtonNamedTest, ANonInteractableButtonMisses) {
    addCoin.SetInteractable(false);
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Missed);
    EXPECT_EQ(addCoinClicks, 0);
}

TEST_F(ClickButtonNamedTest, AButtonOffTheScreenMisses) {
    // The button is 250 wide, so at x = -500 it lies wholly left of the screen wherever its pivot
    // is.
    addCoin.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({-500, 200});
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Missed);
    EXPECT_EQ(addCoinClicks, 0);
}

TEST_F(ClickButtonNamedTest, TheActiveOneOfTwoNamesakesIsTapped) {
    // One AddCoin per map; only the shown map's is active, and here it comes second in the scene.
    canvas.GetGameObject().SetActive(false);
    int shownClicks = 0;
    Platform::Canvas& shownMap = MakeCanvas("ShownMap");
    MakeButton(shownMap, "AddCoin", {800, 1500}, {200, 100}, shownClicks);
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Clicked);
    EXPECT_EQ(shownClicks, 1);
    EXPECT_EQ(addCoinClicks, 0);
}

TEST_F(ClickButtonNamedTest, ATapOnAScaledCanvasLandsOnTheButtonsCentre) {
    canvas.GetGameObject().AddComponent<Platform::CanvasScaler>().m_MatchWidthOrHeight = 1.0f;
    // The screen changes after the button was laid out, so the tap point has to come from the
    // scaled layout and not from the numbers given to MakeButton.
    Platform::Screen::SetSize(1536, 2048);
    EXPECT_EQ(events.ClickButtonNamed("AddCoin"), Outcome::Clicked);
}

TEST_F(ClickButtonNamedTest, AButtonInHandIsTappedTheSameWayAndOnlyWhileShown) {
    EXPECT_EQ(events.Click(addCoin), Outcome::Clicked);
    EXPECT_EQ(addCoinClicks, 1);
    canvas.GetGameObject().SetActive(false);
    // Holding the button skips the search by name but not the check that it is shown, and the
    // counter stays at 1 from the first tap.
    EXPECT_EQ(events.Click(addCoin), Outcome::Hidden);
    EXPECT_EQ(addCoinClicks, 1);
}
