/*
 * Checks when the splash screen appears and goes during level loads, and that its bar follows the
 * load progress. Tests send the level events by hand: "LevelClearStart" shows the splash, and
 * "LevelSetupEnd" schedules a hide after the delay. The start hook schedules a hide of its own,
 * which the tests must wait out or count. Frames have a fixed length, so delays are checked as
 * frame numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "flow/GameManager.h"
#include "platform/ui/Slider.h"
#include "ui/SplashScreen.h"
#include "UiFixture.h"

using Korvel::UI::ScreenState;
using Korvel::UI::SplashScreen;

namespace {

// Frames of 0.1 s and a hide delay of 0.5 s: a scheduled hide lands five frames later.
class SplashScreenTest : public UiTests::UiTest {
protected:
    static constexpr float kDt = 0.1f;
    // Must agree with kDt and with the delay set in MakeSplash: 0.5 s / 0.1 s = 5 frames.
    static constexpr int kDelayFrames = 5;

    SplashScreen& MakeSplash(bool showEveryLoad) {
        return MakeScreen<SplashScreen>("Splash", [showEveryLoad](SplashScreen& splash) {
            splash.m_ShowEveryLoad = showEveryLoad;
            splash.m_HideDelay = 0.5f;
        });
    }

    void Frames(int count) { Step(count, kDt); }

    // One level load as the loop announces it: cleared, set up a frame later, then the wait.
    void LevelLoad() {
        Trigger("LevelClearStart");
        Frames(1);
        Trigger("LevelSetupEnd");
        // One frame more than the delay, so the hide has landed when this returns.
        Frames(kDelayFrames + 1);
    }

    std::int64_t Frame() { return engine.GetClock().frameCount; }
};

TEST_F(SplashScreenTest, WithoutShowEveryLoadOnlyTheFirstLevelLoadShowsIt) {
    SplashScreen& splash = MakeSplash(false);
    Frames(kDelayFrames + 1);  // the start hook's delayed hide
    ASSERT_EQ(hide.Plays(), 1);

    Trigger("LevelClearStart");
    EXPECT_EQ(splash.m_State, ScreenState::Shown);
    Frames(1);
    Trigger("LevelSetupEnd");
    const std::int64_t setUp = Frame();
    // Four frames after the set-up the splash must still be up. Two more pass the fifth, where the
    // hide lands; the recorded frame then pins it down exactly.
    Frames(kDelayFrames - 1);
    EXPECT_EQ(splash.m_State, ScreenState::Shown) << "still loading until the delay has passed";
    Frames(2);
    EXPECT_EQ(splash.m_State, ScreenState::Hidden);
    EXPECT_EQ(hide.step->m_Plays.back().frame, setUp + kDelayFrames);

    LevelLoad();
    LevelLoad();

    EXPECT_EQ(show.Plays(), 1);
    EXPECT_EQ(splash.m_ShowCount, 1);
    // Each later set-up still hides the hidden splash again.
    EXPECT_EQ(hide.Plays(), 4);
}

TEST_F(SplashScreenTest, WithShowEveryLoadEveryLevelLoadShowsAndHidesIt) {
    SplashScreen& splash = MakeSplash(true);
    Frames(kDelayFrames + 1);

    for (int load = 1; load <= 3; ++load) {
        Trigger("LevelClearStart");
        EXPECT_EQ(splash.m_State, ScreenState::Shown) << "load " << load;
        Frames(1);
        Trigger("LevelSetupEnd");
        Frames(kDelayFrames + 1);
        EXPECT_EQ(splash.m_State, ScreenState::Hidden) << "load " << load;
    }

    EXPECT_EQ(show.Plays(), 3);
    // Three loads and the start hook's hide make 4, against 3 shows.
    EXPECT_EQ(hide.Plays(), 4);
    EXPECT_EQ(splash.m_ShowCount, 3);
}

TEST_F(SplashScreenTest, TheStartHooksHideLandsAfterTheDelayEvenIfTheSplashWasShownMeanwhile) {
    SplashScreen& splash = MakeSplash(false);
    Frames(1);  // start: the hide is scheduled
    const std::int64_t started = Frame();
    // Comes while the start hook's hide is pending. Showing the splash does not cancel that hide,
    // which still lands five frames after the start.
    Trigger("LevelClearStart");
    ASSERT_EQ(splash.m_State, ScreenState::Shown);

    Frames(kDelayFrames);

    EXPECT_EQ(splash.m_State, ScreenState::Hidden);
    ASSERT_EQ(hide.Plays(), 1);
    EXPECT_EQ(hide.step->m_Plays.front().frame, started + kDelayFrames);
}

TEST_F(SplashScreenTest, TheLoadingBarFollowsTheLevelLoad) {
    auto& game = Platform::GameObject::Create("GameManager").AddComponent<Korvel::Flow::GameManager>();
    ASSERT_EQ(Korvel::Flow::GameManager::Instance(), &game);
    game.SetEnabled(false);  // found, but its start-up never runs
    auto& slider = Platform::GameObject::Create("Loading").AddComponent<Platform::Slider>();
    MakeScreen<SplashScreen>("Splash", [&](SplashScreen& splash) { splash.m_LoadingSlider = &slider; });

    // The progress is written by hand, as the disabled manager does not run; a single frame is
    // enough for the splash to copy it to the slider.
    game.m_LevelLoadProgression = 0.6f;
    Frames(1);

    EXPECT_FLOAT_EQ(slider.GetValue(), 0.6f);
}

}  // namespace
