/*
 * Checks how a button spreads its state colour over the graphics beneath it and when its click
 * feedback plays. The fixture wires one button with active and inactive children. State tests call
 * the pointer and selection handlers directly and compare tints, while click tests send presses
 * through the event system at screen positions. Tints are read right after the call without
 * stepping a frame, so the colour change has to be immediate.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerEvent.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "UiFixture.h"

using Korvel::UI::CoreButton;
using Platform::GameObject;
using Platform::SelectionState;

namespace {

// A button on a canvas that measures in pixels: its own image, a label, an icon nested two
// levels down, and a badge whose object is switched off.
class CoreButtonTest : public UiTests::UiTest {
protected:
    // The object stays off while its parts are attached, so the button wakes with its graphic,
    // colours, listener and feedback in place. The badge is switched off before that and stays
    // off.
    CoreButtonTest() {
        Platform::Canvas& root = MakeCanvas("Canvas");
        Platform::Image& background = MakeImage(root, "Button", {540, 960}, {300, 120});
        GameObject& object = background.GetGameObject();
        object.SetActive(false);
        button = &object.AddComponent<CoreButton>();
        button->m_TargetGraphic = &background;
        button->m_Colors.m_NormalColor = {1, 1, 1, 1};
        button->m_Colors.m_HighlightedColor = {0.9f, 0.9f, 0.9f, 1};
        button->m_Colors.m_PressedColor = {0.6f, 0.6f, 0.6f, 0.8f};
        button->m_Colors.m_SelectedColor = {0.8f, 0.8f, 1, 1};
        button->m_Colors.m_DisabledColor = {0.5f, 0.5f, 0.5f, 0.4f};
        button->m_Colors.m_ColorMultiplier = 1.0f;
        button->m_OnClick.AddListener([this] { ++clicks; });
        self = &background;
        label = &GameObject::Create("Label", &object.GetTransform()).AddComponent<Platform::Text>();
        // The label and the icon ignore raycasts, so a press at the centre lands on the button's
        // own image.
        label->m_RaycastTarget = false;
        GameObject& frame = GameObject::Create("Frame", &object.GetTransform());
        icon = &GameObject::Create("Icon", &frame.GetTransform()).AddComponent<Platform::Image>();
        icon->m_RaycastTarget = false;
        GameObject& badgeObject = GameObject::Create("Badge", &object.GetTransform());
        badge = &badgeObject.AddComponent<Platform::Text>();
        badgeObject.SetActive(false);
        click = MakeFeedback("Click");
        button->m_ClickFeedback = click.player;
        object.SetActive(true);
    }

    // The badge is expected to stay white whatever colour is passed in, which holds as long as a
    // test has not switched it on.
    void ExpectTint(const glm::vec4& color) const {
        EXPECT_EQ(self->GetTint(), color);
        EXPECT_EQ(label->GetTint(), color);
        EXPECT_EQ(icon->GetTint(), color);
        EXPECT_EQ(badge->GetTint(), glm::vec4(1.0f)) << "a switched-off element keeps its tint";
    }

    // The same canvas point the image was placed at, converted to screen coordinates because the
    // event system takes those.
    glm::vec2 Centre() const { return OnScreen({540, 960}); }

    CoreButton* button = nullptr;
    Platform::Image* self = nullptr;
    Platform::Text* label = nullptr;
    Platform::Image* icon = nullptr;
    Platform::Text* badge = nullptr;
    UiTests::RecordedFeedback click;
    Platform::EventSystem events;
    Platform::PointerEvent event;
    int clicks = 0;
};

struct StateCase {
    const char* name;
    SelectionState state;
};
void PrintTo(const StateCase& state, std::ostream* out) { *out << state.name; }

class CoreButtonStateTest : public CoreButtonTest, public ::testing::WithParamInterface<StateCase> {
protected:
    // Brings the button into a state through the handler that causes it. A press needs the pointer
    // over the button first, and Normal needs no call because the button is already there.
    void Enter(SelectionState state) {
        switch (state) {
            case SelectionState::Highlighted: button->OnPointerEnter(event); break;
            case SelectionState::Pressed:
                button->OnPointerEnter(event);
                button->OnPointerDown(event);
                break;
            case SelectionState::Selected: button->OnSelect(); break;
            case SelectionState::Disabled: button->SetInteractable(false); break;
            case SelectionState::Normal: break;
        }
    }
};

TEST_P(CoreButtonStateTest, EveryActiveElementTakesTheColourOfTheState) {
    Enter(SelectionState::Disabled);  // a different colour first, so the change shows
    // This returns the button from Disabled to Normal. For the Normal case it is the whole change
    // under test, since the next call does nothing.
    button->SetInteractable(true);
    Enter(GetParam().state);

    // The state is asserted first, so a wrong state stops the test before its colour is compared.
    // With a multiplier of 1 the tint equals the configured colour exactly.
    ASSERT_EQ(button->GetCurrentState(), GetParam().state);
    ExpectTint(button->m_Colors.ColorOf(GetParam().state));
}

INSTANTIATE_TEST_SUITE_P(States, CoreButtonStateTest,
                         ::testing::Values(StateCase{"Normal", SelectionState::Normal},
                                           StateCase{"Highlighted", SelectionState::Highlighted},
                                           StateCase{"Pressed", SelectionState::Pressed},
                                           StateCase{"Selected", SelectionState::Selected},
                                           StateCase{"Disabled", SelectionState::Disabled}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreButtonTest, TheTintDoesNotWaitForTimeToPass) {
    // With time stopped, a gradual fade would never leave the old colour, so the check below
    // passes only if the tint is set at once.
    Platform::Time::SetTimeScale(0.0f);

    button->SetInteractable(false);

    ExpectTint(button->m_Colors.m_DisabledColor);
}

TEST_F(CoreButtonTest, AnElementSwitchedOnLaterTakesTheNextStateChange) {
    // The badge was off when the button woke, so a list of active elements taken at that moment
    // would miss it. The button has to find it at the state change.
    badge->GetGameObject().SetActive(true);

    button->SetInteractable(false);

    EXPECT_EQ(badge->GetTint(), button->m_Colors.m_DisabledColor);
}

TEST_F(CoreButtonTest, AReleasedPressClicksAndPlaysTheClickFeedback) {
    events.PointerDown(Centre());
    events.PointerUp(Centre());

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(click.Plays(), 1);
}

TEST_F(CoreButtonTest, TheClickFeedbackPlaysOnANonInteractableButtonThatDoesNotClick) {
    button->SetInteractable(false);

    // The press is still delivered to a disabled button. The feedback answers the press itself,
    // while the click listener needs the button to be interactable.
    events.PointerDown(Centre());
    events.PointerUp(Centre());

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(click.Plays(), 1);
}

TEST_F(CoreButtonTest, APressReleasedAwayFromTheButtonStillPlaysTheClickFeedback) {
    events.PointerDown(Centre());
    // The button is 300 by 120 around (540, 960), so it covers 390 to 690 across and 900 to 1020
    // along the other axis. The point (20, 20) lies well outside, so the release makes no click,
    // yet the feedback has already played.
    events.PointerUp(OnScreen({20, 20}));

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(click.Plays(), 1);
}

TEST_F(CoreButtonTest, AButtonWithoutClickFeedbackStillClicks) {
    button->m_ClickFeedback.Reset();

    events.PointerDown(Centre());
    events.PointerUp(Centre());

    EXPECT_EQ(clicks, 1);
    // The journal being empty shows that no other feedback played in place of the cleared one.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
