/*
 * Tests a button's state machine and its clicks. Pointer, selection and interactable calls change
 * the state; a change tints the target graphic and then runs a virtual hook, which a recording
 * subclass uses to log what it saw. The fixture builds the button on an inactive object and then
 * enables it, so one Normal transition is already recorded when a test starts. Tests that count
 * transitions clear the record first or expect that entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/input/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "UiTestTree.h"

using Platform::GameObject;
using Platform::PointerEvent;
using Platform::SelectionState;

namespace {

// Records each state the hook hears with the target's tint at that moment, which shows whether
// the selectable's own transition ran first.
class RecordingButton : public Platform::Button {
public:
    struct Transition {
        SelectionState state;
        glm::vec4 tintSeen;
        // Lets whole transition lists be compared in one check.
        friend bool operator==(const Transition&, const Transition&) = default;
    };

    std::vector<Transition> transitions;

protected:
    void OnStateTransition(SelectionState state) override {
        const Platform::Graphic* target = m_TargetGraphic.Get();
        // The value -1 matches none of the configured colours, so a missing target shows up in the
        // comparison instead of passing as a real tint.
        transitions.push_back({state, target != nullptr ? target->GetTint() : glm::vec4(-1.0f)});
    }
};

class SelectableTest : public UiTestTree::UiTest {
protected:
    SelectableTest() {
        // Enabling applies the current state's tint, so the target and colours have to be in place
        // before the object becomes active.
        object.SetActive(false);  // configured before it is enabled, as a scene builder does
        target = &object.AddComponent<Platform::Image>();
        button = &object.AddComponent<RecordingButton>();
        button->m_TargetGraphic = target;
        button->m_Colors.m_NormalColor = {1, 1, 1, 1};
        button->m_Colors.m_HighlightedColor = {0.9f, 0.9f, 0.9f, 1};
        button->m_Colors.m_PressedColor = {0.6f, 0.6f, 0.6f, 1};
        button->m_Colors.m_SelectedColor = {0.8f, 0.8f, 1, 1};
        button->m_Colors.m_DisabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
        // Not 1, so a tint applied without the multiplier fails the comparison.
        button->m_Colors.m_ColorMultiplier = 0.5f;
        object.SetActive(true);
    }

    // The tint a state should leave on the target: Pressed is 0.6 x 0.5 = 0.3 per colour channel.
    // The multiplier covers alpha too.
    glm::vec4 Tinted(SelectionState state) const {
        return button->m_Colors.ColorOf(state) * button->m_Colors.m_ColorMultiplier;
    }

    GameObject& object = GameObject::Create("Button");
    Platform::Image* target = nullptr;
    RecordingButton* button = nullptr;
    PointerEvent event;
};

}  // namespace

TEST_F(SelectableTest, EachStateChangeTintsTheTargetThenRunsTheHook) {
    button->OnPointerEnter(event);
    button->OnPointerDown(event);
    // The pointer is still over the button after the release, so the state goes back to
    // Highlighted, not Normal.
    button->OnPointerUp(event);
    button->OnPointerExit(event);
    button->OnSelect();
    button->OnDeselect();
    button->SetInteractable(false);
    button->SetInteractable(true);

    const SelectionState expected[] = {SelectionState::Normal,  // once on enabling
                                       SelectionState::Highlighted, SelectionState::Pressed, SelectionState::Highlighted,
                                       SelectionState::Normal,      SelectionState::Selected, SelectionState::Normal,
                                       SelectionState::Disabled,    SelectionState::Normal};
    std::vector<RecordingButton::Transition> want;
    for (SelectionState state : expected) {
        want.push_back({state, Tinted(state)});
    }
    EXPECT_EQ(button->transitions, want);
}

TEST_F(SelectableTest, StatesTakeTheirPriority) {
    button->transitions.clear();
    button->OnSelect();
    button->OnPointerEnter(event);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Selected) << "selected outranks highlighted";
    button->OnPointerDown(event);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);
    // Leaving clears the pressed look and the highlight together, and the selection underneath
    // shows again.
    button->OnPointerExit(event);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Selected) << "a press dragged off no longer shows pressed";
    button->OnPointerEnter(event);
    // The pointer is over the button and it is still selected, so Disabled has two other states to
    // outrank.
    button->SetInteractable(false);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Disabled) << "disabled outranks everything";
    EXPECT_EQ(target->GetTint(), Tinted(SelectionState::Disabled));
}

TEST_F(SelectableTest, TheHookRunsOnlyWhenTheStateChanges) {
    // Drops the Normal entry from enabling. Of the five calls below, only the first enter and the
    // disabling change the state.
    button->transitions.clear();
    button->OnPointerEnter(event);
    button->OnPointerEnter(event);
    button->SetInteractable(true);
    button->SetInteractable(false);
    button->OnPointerExit(event);  // still disabled
    // Fatal on failure, because index 1 is read next.
    ASSERT_EQ(button->transitions.size(), 2u);
    EXPECT_EQ(button->transitions[1].state, SelectionState::Disabled);
}

TEST_F(SelectableTest, DeactivationForgetsThePointerAndReactivationShowsTheStateAgain) {
    button->OnPointerEnter(event);
    button->OnPointerDown(event);
    object.SetActive(false);
    // Cleared while inactive, so the comparison sees what reactivation reports and nothing that
    // deactivation may have recorded. The pointer never left, yet Normal is expected: the hover
    // and press were dropped.
    button->transitions.clear();
    object.SetActive(true);
    EXPECT_EQ(button->transitions, (std::vector<RecordingButton::Transition>{{SelectionState::Normal, Tinted(SelectionState::Normal)}}));
}

TEST_F(SelectableTest, WithoutATargetTheGraphicOnTheSameObjectIsTinted) {
    GameObject& plain = GameObject::Create("Plain");
    auto& image = plain.AddComponent<Platform::Image>();
    auto& selectable = plain.AddComponent<Platform::Button>();
    selectable.SetInteractable(false);
    // The multiplier is left as created here, so the tint must equal the plain disabled colour.
    EXPECT_EQ(image.GetTint(), selectable.m_Colors.m_DisabledColor);
}

TEST_F(SelectableTest, ClickListenersRunOnlyWhileInteractable) {
    int clicks = 0;
    const auto id = button->m_OnClick.AddListener([&] { ++clicks; });
    // OnPointerClick is called directly, so the button itself must hold back the listeners when
    // disabled.
    button->OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    button->OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    button->m_OnClick.RemoveListener(id);
    button->OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectableTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    std::vector<int> heard;
    button->m_OnClick.AddListener([&] { heard.push_back(1); });
    // Placed between two recording listeners, so the test sees both that earlier work is kept and
    // that the loop goes on after the exception.
    button->m_OnClick.AddListener([] { throw std::runtime_error("no coin template"); });
    button->m_OnClick.AddListener([&] { heard.push_back(3); });
    button->OnPointerClick(event);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("no coin template"));
}

TEST_F(SelectableTest, AListenerRemovedDuringAClickStillHearsThatClickButNotTheNext) {
    int first = 0;
    int second = 0;
    // Declared ahead of the first listener, which captures it by reference and reads it at click
    // time, when the real id has been filled in.
    Platform::CallbackList<>::ListenerId secondId = 0;
    button->m_OnClick.AddListener([&] {
        ++first;
        button->m_OnClick.RemoveListener(secondId);
    });
    secondId = button->m_OnClick.AddListener([&] { ++second; });
    button->OnPointerClick(event);
    // The first listener now removes an id that is already gone, which must do no harm.
    button->OnPointerClick(event);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}
