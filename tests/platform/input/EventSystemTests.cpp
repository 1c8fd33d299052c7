/*
 * Feeds presses, moves and releases in screen pixels to an event system and checks which buttons
 * hear of them, and in what order. Two lists record the result: the journal holds the
 * notifications a button receives, and the clicks list holds the names whose click event fired.
 * Comparing them tells a press that was merely routed from one that counted. Hover, press and
 * selection live on in the event system between calls, so the later steps of a test depend on the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/ui/Text.h"
#include "../ui/UiTestTree.h"

using Platform::Button;
using Platform::EventSystem;
using Platform::GameObject;
using Platform::PointerEvent;
using Platform::SelectionState;

namespace {

// Writes "<object>.<notification>" for every pointer notification it hears.
class JournalButton : public Button {
public:
    // The journal is held by reference, so the buttons of a test write into one list and their
    // notes keep the order in which they were sent across buttons.
    explicit JournalButton(std::vector<std::string>& journal) : m_Journal(journal) {}

    // The overrides note first and forward second, so the note stands before any state change or
    // listener that Button sets off. Without the forwarding, neither the click event nor the
    // selection state would follow.
    void OnPointerEnter(const PointerEvent& event) override {
        Note("enter");
        Button::OnPointerEnter(event);
    }
    void OnPointerExit(const PointerEvent& event) override {
        Note("exit");
        Button::OnPointerExit(event);
    }
    void OnPointerDown(const PointerEvent& event) override {
        Note("down");
        Button::OnPointerDown(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        Note("up");
        Button::OnPointerUp(event);
    }
    void OnPointerClick(const PointerEvent& event) override {
        Note("click");
        Button::OnPointerClick(event);
    }

private:
    void Note(const char* what) { m_Journal.push_back(GetGameObject().GetName() + "." + what); }

    std::vector<std::string>& m_Journal;
};

class EventSystemTest : public UiTestTree::UiTest {
protected:
    JournalButton& MakeJournalButton(Platform::Component& parent, const std::string& name, glm::vec2 centre,
                                     glm::vec2 size = {200, 100}) {
        // The image on the same object gives the button a shape that a press can hit.
        GameObject& object = MakeImage(parent, name, centre, size).GetGameObject();
        auto& button = object.AddComponent<JournalButton>(journal);
        // The listener outlives this call, so it captures a copy of the name; a reference to the
        // parameter would dangle.
        button.m_OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Presses and releases at one point with no move and no frame in between, so any enter in the
    // journal comes from the press itself.
    void Tap(glm::vec2 canvasPoint) {
        events.PointerDown(OnScreen(canvasPoint));
        events.PointerUp(OnScreen(canvasPoint));
    }

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    EventSystem events;
    std::vector<std::string> journal;
    std::vector<std::string> clicks;
};

using Journal = std::vector<std::string>;

}  // namespace

TEST_F(EventSystemTest, APressAndReleaseOnAButtonClicksIt) {
    MakeJournalButton(canvas, "Play", {540, 960});
    Tap({540, 960});
    // The press brings the pointer onto the button, so enter precedes down. Once the finger lifts
    // it hovers over nothing, so exit comes last, after the click.
    EXPECT_EQ(journal, (Journal{"Play.enter", "Play.down", "Play.up", "Play.click", "Play.exit"}));
    EXPECT_EQ(clicks, (Journal{"Play"}));
}

TEST_F(EventSystemTest, TheTopmostButtonTakesThePress) {
    MakeJournalButton(canvas, "Under", {540, 960});
    MakeJournalButton(canvas, "LaterSibling", {560, 960});
    // Under spans x from 440 to 640 and LaterSibling from 460 to 660, so 550 lies inside both and
    // the scene order decides.
    Tap({550, 960});
    auto& holder = MakeJournalButton(canvas, "Holder", {540, 400}, {400, 200});
    // The child's position counts from the holder's corner: (200, 100) is the middle of a 400 by
    // 200 holder, so the child's centre falls on (540, 400), where the tap goes.
    MakeJournalButton(holder, "Child", {200, 100}, {100, 100});
    Tap({540, 400});
    EXPECT_EQ(clicks, (Journal{"LaterSibling", "Child"}));
}

TEST_F(EventSystemTest, AHigherSortingOrderWinsOverSceneOrder) {
    Platform::Canvas& top = MakeCanvas("Popup", 10);
    MakeJournalButton(top, "Close", {540, 960});
    Platform::Canvas& hud = MakeCanvas("Hud", 0);  // later in the scene, yet beneath
    MakeJournalButton(hud, "AddCoin", {540, 960});
    Tap({540, 960});
    EXPECT_EQ(clicks, (Journal{"Close"}));
}

TEST_F(EventSystemTest, AGraphicInsideAButtonPassesThePressToTheButton) {
    auto& button = MakeJournalButton(canvas, "Merge", {540, 960}, {300, 120});
    // The label has no button of its own, so the press has to climb from the graphic it hit to the
    // parent that has one. (150, 60) centres it in the 300 by 120 button.
    MakeRect(button, "Label", {150, 60}, {250, 80}).GetGameObject().AddComponent<Platform::Text>();
    Tap({540, 960});
    EXPECT_EQ(clicks, (Journal{"Merge"}));
}

TEST_F(EventSystemTest, InactiveObjectsAndDisabledComponentsAreSkipped) {
    MakeJournalButton(canvas, "Beneath", {540, 960});
    auto& hidden = MakeJournalButton(canvas, "Hidden", {540, 960});
    hidden.GetGameObject().SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, (Journal{"Beneath"}));

    // A disabled button's image still covers, and hands the press to a button above it.
    auto& outer = MakeJournalButton(canvas, "Outer", {540, 1500}, {400, 400});
    auto& inner = MakeJournalButton(outer, "Inner", {200, 200});
    inner.SetEnabled(false);
    // Inner sits at (200, 200) in the 400 by 400 Outer, so both share this centre and the press
    // hits Inner's image first.
    Tap({540, 1500});
    EXPECT_EQ(clicks, (Journal{"Beneath", "Outer"}));
}

TEST_F(EventSystemTest, AGraphicThatIsNoRaycastTargetLetsThePressThrough) {
    MakeJournalButton(canvas, "Beneath", {540, 960});
    MakeImage(canvas, "Glow", {540, 960}, {600, 600}).m_RaycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, (Journal{"Beneath"}));
}

TEST_F(EventSystemTest, APanelWithoutAButtonBlocksWhatLiesBeneath) {
    MakeJournalButton(canvas, "Beneath", {540, 960});
    // The search for a button goes from the graphic that was hit up through its parents, not down
    // to what it covers. The panel finds none there, so the press ends without a notification.
    MakeImage(canvas, "Panel", {540, 960}, {1080, 1920});
    Tap({540, 960});
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ANonInteractableButtonBlocksAndHearsOnlyTheRelease) {
    MakeJournalButton(canvas, "Beneath", {540, 960});
    auto& locked = MakeJournalButton(canvas, "Locked", {540, 960});
    // Unlike a disabled button, a non-interactable one keeps the press. It is recorded as the
    // press's owner and so hears the release, but the move and the press send it neither enter nor
    // down.
    locked.SetInteractable(false);
    events.PointerMove(OnScreen({540, 960}));
    Tap({540, 960});
    EXPECT_EQ(journal, (Journal{"Locked.up"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(events.GetSelected(), nullptr);
    EXPECT_EQ(locked.GetCurrentState(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverTheButtonThePressBeganOn) {
    MakeJournalButton(canvas, "A", {300, 960});
    MakeJournalButton(canvas, "B", {800, 960});
    events.PointerDown(OnScreen({300, 960}));
    events.PointerMove(OnScreen({800, 960}));
    events.PointerUp(OnScreen({800, 960}));
    // The move sends A.exit and B.enter at once, but the release still goes to A, which owns the
    // press. No click follows because the pointer is over B by then, and B is left last.
    EXPECT_EQ(journal, (Journal{"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}));
    EXPECT_TRUE(clicks.empty());

    journal.clear();
    events.PointerDown(OnScreen({300, 960}));
    // Leaving the button does not cancel the press; what counts is where the release happens.
    events.PointerMove(OnScreen({300, 1500}));  // off the button and back
    events.PointerMove(OnScreen({300, 960}));
    events.PointerUp(OnScreen({300, 960}));
    EXPECT_EQ(clicks, (Journal{"A"}));

    journal.clear();
    // With no press recorded, the release has no owner to return and must not send enter or exit
    // either.
    EXPECT_EQ(events.PointerUp(OnScreen({300, 960})), nullptr) << "a release without a press";
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, MovesSendEnterAndExit) {
    MakeJournalButton(canvas, "A", {300, 960});
    MakeJournalButton(canvas, "B", {800, 960});
    events.PointerMove(OnScreen({300, 960}));
    // Hover notifications follow a change of button, not movement, so this move adds nothing to
    // the journal.
    events.PointerMove(OnScreen({310, 970}));  // still over A
    events.PointerMove(OnScreen({800, 960}));
    events.PointerMove(OnScreen({540, 100}));  // over nothing
    EXPECT_EQ(journal, (Journal{"A.enter", "A.exit", "B.enter", "B.exit"}));
    EXPECT_EQ(events.GetHovered(), nullptr);
}

TEST_F(EventSystemTest, AButtonThatTurnsNonInteractableUnderThePointerIsLeft) {
    auto& button = MakeJournalButton(canvas, "A", {300, 960});
    events.PointerMove(OnScreen({300, 960}));
    button.SetInteractable(false);
    events.PointerMove(OnScreen({305, 960}));
    // Becoming interactable again sends no enter by itself. The pointer has been taken off the
    // button, so its state is Normal although the last move ended on it.
    button.SetInteractable(true);
    EXPECT_EQ(journal, (Journal{"A.enter", "A.exit"}));
    EXPECT_EQ(button.GetCurrentState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, APressSelectsAndAPressElsewhereDeselects) {
    auto& a = MakeJournalButton(canvas, "A", {300, 960});
    Tap({300, 960});
    // Selection outlasts the release; it is the next press, here on an empty spot, that clears it.
    EXPECT_EQ(events.GetSelected(), &a);
    EXPECT_EQ(a.GetCurrentState(), SelectionState::Selected);
    Tap({540, 100});
    EXPECT_EQ(events.GetSelected(), nullptr);
    EXPECT_EQ(a.GetCurrentState(), SelectionState::Normal);
}

TEST_F(EventSystemTest, AButtonHiddenByItsOwnClickLeavesTheRoutingSound) {
    MakeJournalButton(canvas, "Beneath", {540, 960}, {100, 100});
    auto& close = MakeJournalButton(canvas, "Close", {540, 960});
    // Close goes inactive in the middle of its own click, while the release is still being
    // handled. The second tap then has to find Beneath, which the larger Close had covered.
    close.m_OnClick.AddListener([&] { close.GetGameObject().SetActive(false); });
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_EQ(clicks, (Journal{"Close", "Beneath"}));
}

TEST_F(EventSystemTest, ADestroyedPressOwnerHearsNothingAtTheRelease) {
    auto& button = MakeJournalButton(canvas, "Gone", {540, 960});
    events.PointerDown(OnScreen({540, 960}));
    GameObject::Destroy(&button.GetGameObject());
    // The step lets the destruction take effect, so the event system is left with a press whose
    // owner is gone. Clearing the journal afterwards drops the notes of the press.
    Step();
    journal.clear();
    EXPECT_EQ(events.PointerUp(OnScreen({540, 960})), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, APressWithoutItsReleaseIsReleasedByTheNextPress) {
    MakeJournalButton(canvas, "A", {300, 960});
    MakeJournalButton(canvas, "B", {800, 960});
    events.PointerDown(OnScreen({300, 960}));
    // The second press first ends the one on A: A hears its release once but gets no click, and
    // the later release belongs to B alone.
    events.PointerDown(OnScreen({800, 960}));
    events.PointerUp(OnScreen({800, 960}));
    EXPECT_EQ(clicks, (Journal{"B"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.up"), 1);
}

TEST_F(EventSystemTest, PressesFollowTheScaledAndTransformedShape) {
    canvas.GetGameObject().AddComponent<Platform::CanvasScaler>();
    Platform::Screen::SetSize(540, 960);  // half a pixel per canvas unit
    auto& button = MakeJournalButton(canvas, "Pulse", {540, 960}, {200, 100});
    events.PointerDown({270, 480});
    events.PointerUp({270, 480});
    EXPECT_EQ(clicks, (Journal{"Pulse"}));

    button.GetTransform().SetLocalScale({2, 2, 1});  // a click feedback swells the button
    // At scale 2 the button is 400 units wide and reaches 200 units, or 100 pixels, from its
    // centre, so 90 pixels hits. Unscaled it would reach just 50 pixels and the press would miss.
    events.PointerDown({270 + 90, 480});           // 180 canvas units right of the centre
    events.PointerUp({270 + 90, 480});
    // A scale of zero cannot be inverted to map the pointer back into the button, so this case
    // must count as no hit. The list stays at two clicks.
    button.GetTransform().SetLocalScale({0, 0, 1});  // shrunk to nothing
    events.PointerDown({270, 480});
    events.PointerUp({270, 480});
    EXPECT_EQ(clicks, (Journal{"Pulse", "Pulse"}));
}
