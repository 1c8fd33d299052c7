/*
 * Drives the flow screens through the events that show and hide them and through the handlers
 * behind their buttons and joystick. One typed suite runs the same two event tests over five
 * screen types. The button tests add a disabled game manager and read the result from its fields.
 * The tap-to-play tests build on those with a state, its action and a state database, and run the
 * action as a routine frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "flow/LevelLoopStateDB.h"
#include "flow/State.h"
#include "flow/actions/ActionWaitTapToPlay.h"
#include "platform/routine/Routine.h"
#include "ui/FailedScreen.h"
#include "ui/JoystickScreen.h"
#include "ui/SplashScreen.h"
#include "ui/TapToPlayScreen.h"
#include "ui/WaitPlayerActScreen.h"
#include "UiFixture.h"

using Korvel::UI::ScreenState;
using Korvel::Flow::GameManager;
using Platform::GameObject;

namespace {

template <class T>
class FlowScreenTest : public UiTests::UiTest {
protected:
    T& Make() {
        // The splash hides one frame after its event here, as the other screens do at once.
        return MakeScreen<T>("Screen", [](T& screen) {
            // A compile-time branch, because m_HideDelay is set for the splash alone and the other
            // types need not have such a field.
            if constexpr (std::is_same_v<T, Korvel::UI::SplashScreen>) {
                screen.m_HideDelay = 0.0f;
            }
        });
    }
};

using FlowScreens = ::testing::Types<Korvel::UI::SplashScreen, Korvel::UI::TapToPlayScreen,
                                     Korvel::UI::WaitPlayerActScreen, Korvel::UI::JoystickScreen,
                                     Korvel::UI::FailedScreen>;
TYPED_TEST_SUITE(FlowScreenTest, FlowScreens);

// The hide count ends at 2 because the start hook already played one; the second belongs to the
// event. Without the first two steps that starting hide could fall after the show event.
TYPED_TEST(FlowScreenTest, ShowsAndHidesOnItsTwoEventsWhileActive) {
    TypeParam& screen = this->Make();
    this->Step(2);  // the start hook's hide

    TestFixture::Trigger(TypeParam::kShowEvent);
    EXPECT_EQ(screen.m_State, ScreenState::Shown);
    EXPECT_EQ(this->show.Plays(), 1);

    TestFixture::Trigger(TypeParam::kHideEvent);
    this->Step(2);
    EXPECT_EQ(screen.m_State, ScreenState::Hidden);
    EXPECT_EQ(this->hide.Plays(), 2);
}

// The show event sent while inactive must be lost, not kept for later. After reactivation one hide
// event must add exactly one play to the starting one; a listener registered twice would push the
// count past 2.
TYPED_TEST(FlowScreenTest, AnInactiveScreenHearsNothingAndListensOnceAgainWhenReactivated) {
    TypeParam& screen = this->Make();
    this->Step(2);
    GameObject& object = screen.GetGameObject();

    object.SetActive(false);
    TestFixture::Trigger(TypeParam::kShowEvent);
    EXPECT_EQ(screen.m_State, ScreenState::Hidden);
    EXPECT_EQ(this->show.Plays(), 0);

    object.SetActive(true);
    TestFixture::Trigger(TypeParam::kHideEvent);
    this->Step(2);
    EXPECT_EQ(this->hide.Plays(), 2);
}

// A game manager that the screens find but whose start-up never runs.
class ScreenButtonTest : public UiTests::UiTest {
protected:
    ScreenButtonTest() {
        game = &GameObject::Create("GameManager").AddComponent<GameManager>();
        EXPECT_EQ(GameManager::Instance(), game);
        // Disabled before any frame is stepped, yet after Instance() has found it, so the tests
        // alone change its state.
        game->SetEnabled(false);
    }

    GameManager* game = nullptr;
};

TEST_F(ScreenButtonTest, WaitPlayerActPlayButtonIsThePlayersAct) {
    auto& screen = MakeScreen<Korvel::UI::WaitPlayerActScreen>("WaitPlayerAct");

    screen.OnClickPlayBtn();

    EXPECT_TRUE(game->m_IsPlayerAct);
}

// Starts from Failed so that the change to RestartLevel can only come from the press.
TEST_F(ScreenButtonTest, FailedScreenRestartButtonRestartsTheLevel) {
    auto& screen = MakeScreen<Korvel::UI::FailedScreen>("Failed");
    game->m_State = GameManager::State::Failed;

    screen.OnClickRestartBtn();

    EXPECT_EQ(game->m_State, GameManager::State::RestartLevel);
}

TEST_F(ScreenButtonTest, JoystickMovesAreLoggedWithTwoDecimals) {
    auto& screen = MakeScreen<Korvel::UI::JoystickScreen>("Joystick");

    screen.OnJoystickMove({0.5f, -1.25f});

    EXPECT_TRUE(log.Contains("(0.50, -1.25)"));
}

// The loop's "WaitTapToPlay" state with its action, in the state database.
class TapToPlayTest : public ScreenButtonTest {
protected:
    // The screen is never handed the action: the tests expect a tap to reach it through these
    // assets, so all three must exist before a press.
    TapToPlayTest() {
        action = &Add<Korvel::Flow::ActionWaitTapToPlay>("ActionWaitTapToPlay");
        auto& state = Add<Korvel::Flow::State>("WaitTapToPlay");
        state.m_Action = action;
        Add<Korvel::Flow::LevelLoopStateDB>("LevelLoopStateDB").m_Items.emplace_back(&state);
    }

    // The engine's asset store takes ownership, so the returned reference, and the action pointer
    // kept from it, must not be deleted here. The cast back to T holds because the object was just
    // made as one.
    template <class T>
    T& Add(std::string name) {
        auto asset = std::make_unique<T>();
        asset->SetName(std::move(name));
        return static_cast<T&>(engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
    }

    // Wraps a routine to make its end visible. The flag is a reference to the caller's local,
    // which must outlive the run.
    static Platform::Routine RunToEnd(Platform::Routine routine, bool& ended) {
        co_await std::move(routine);
        ended = true;
    }

    Korvel::Flow::ActionWaitTapToPlay* action = nullptr;
};

// StartRoutine runs the action up to its first wait at once, so with the flag already set it ends
// without a Step. The manager's state is still set on the way.
TEST_F(TapToPlayTest, ATapBeforeTheWaitLetsItEndInItsFirstFrame) {
    auto& screen = MakeScreen<Korvel::UI::TapToPlayScreen>("TapToPlay");

    screen.OnClickPlayBtn();
    EXPECT_TRUE(action->m_IsTapToPlayPassed);

    bool ended = false;
    screen.StartRoutine(RunToEnd(action->Action(), ended));
    EXPECT_TRUE(ended);
    EXPECT_EQ(game->m_State, GameManager::State::WaitingTapToPlay);
}

// The first Step shows that the wait really holds. The tap only sets a flag, which the routine
// reads when it resumes, hence the second Step.
TEST_F(TapToPlayTest, ATapDuringTheWaitEndsItOnTheNextFrame) {
    auto& screen = MakeScreen<Korvel::UI::TapToPlayScreen>("TapToPlay");
    bool ended = false;
    screen.StartRoutine(RunToEnd(action->Action(), ended));
    Step();
    ASSERT_FALSE(ended);

    screen.OnClickPlayBtn();
    Step();

    EXPECT_TRUE(ended);
}

}  // namespace
