/*
 * Follows the level loop from one state to the next and checks the order of its events and the
 * frames between them. A state reports a start and an end; its start delay runs before the first
 * and its end delay before the second, and the next state follows on from the end. The tests use
 * the standard chain, that chain with changed delays, or a short one built by hand. A chain has to
 * be complete before the game starts. The last tests show what stops the loop: a missing next
 * state, or a game that is no longer ready.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "support/ParamName.h"

namespace FlowTests {
namespace {

using LevelLoopTest = FlowTest;

// Reduces the events to their names in recorded order, repeats included, so that a whole run can
// be compared with one list.
std::vector<std::string> Names(const std::vector<LoopEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.name);
    }
    return names;
}

TEST_F(LevelLoopTest, ACompletedLevelRunsThroughFinishCompleteAndNextLevelBackToTheClear) {
    StartGameAndPlay();
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));
    Manager().NextLevel();
    // Waits for the second clear, which closes the circle; the first ran when the game started.
    ASSERT_TRUE(StepUntilEvent("LevelClearStart", 1));

    // Six states with a start and an end each, then the start of the second clear, make 13 events.
    // An extra event anywhere fails the comparison.
    EXPECT_EQ(Names(events), (std::vector<std::string>{"LevelClearStart", "LevelClearEnd", "LevelSetupStart",
                                                       "LevelSetupEnd", "PlayStart", "PlayEnd", "FinishStart",
                                                       "FinishEnd", "LevelCompleteStart", "LevelCompleteEnd",
                                                       "NextLevelStart", "NextLevelEnd", "LevelClearStart"}));
    for (const Event& event : events) {
        EXPECT_EQ(event.paramCount, 1u) << event.name;
    }
}

TEST_F(LevelLoopTest, AStateWithoutStartDelayBeginsInTheFrameThePreviousOneEnded) {
    StartGameAndPlay();
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));
    Manager().NextLevel();
    ASSERT_TRUE(StepUntilEvent("LevelClearStart", 1));

    // The step from FinishEnd to LevelCompleteStart is left out because of its delay, and is
    // measured on its own below.
    for (const auto& [end, start] : std::vector<std::pair<const char*, const char*>>{
             {"LevelClearEnd", "LevelSetupStart"}, {"LevelSetupEnd", "PlayStart"}, {"PlayEnd", "FinishStart"},
             {"LevelCompleteEnd", "NextLevelStart"}, {"NextLevelEnd", "LevelClearStart"}}) {
        // The clear has started twice by now and only the second start follows NextLevelEnd, hence
        // occurrence 1. The other states have started once.
        EXPECT_EQ(Find(start, std::string(start) == "LevelClearStart" ? 1 : 0)->frame, Find(end)->frame) << start;
    }
    // The level-complete state waits its authored second (60 frames) before it begins.
    EXPECT_EQ(Find("LevelCompleteStart")->frame - Find("FinishEnd")->frame, 60);
}

TEST_F(LevelLoopTest, TheNextLevelStatesEndEventCarriesTheNewLevelIndex) {
    // An index other than 0 shows that the event carries the real index and not a default.
    player->m_Data.m_CurrentLevelIndex = 4;
    player->SaveData();
    StartGameAndPlay();
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));
    Manager().NextLevel();
    ASSERT_TRUE(StepUntilEvent("NextLevelEnd"));

    // The index is raised between the two events: the start still carries 4, the end already 5.
    EXPECT_EQ(Find("NextLevelStart")->levelindex, 4);
    EXPECT_EQ(Find("NextLevelEnd")->levelindex, 5);
}

// One pair of delays in seconds with the frames they should cost at 60 frames a second, so 0.5 s
// becomes 30.
struct DelayCase {
    float startDelay;
    float endDelay;
    std::int64_t startAfter;  // frames from the previous state's end to this one's start
    std::int64_t endAfter;    // frames from this one's start to its end (the action lasts one)
};

class StateDelayTest : public FlowTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(StateDelayTest, DelaysAreSecondsOfGameTimeBeforeTheStartAndBeforeTheEnd) {
    Chain chain = AddStandardChain();
    // Changed before the game starts, so that the delays are in place when the loop reaches the
    // set-up.
    chain["LevelSetup"].m_StartDelay = GetParam().startDelay;
    chain["LevelSetup"].m_EndDelay = GetParam().endDelay;
    StartGame();
    // Play follows the end of the set-up, so both set-up events are recorded by then.
    ASSERT_TRUE(StepUntilEvent("PlayStart"));

    const std::int64_t started = Find("LevelSetupStart")->frame;
    EXPECT_EQ(started - Find("LevelClearEnd")->frame, GetParam().startAfter);
    // The level scene takes four frames to load; the set-up ends in the frame it is ready.
    EXPECT_EQ(Find("LevelSetupEnd")->frame - started, 4 + GetParam().endAfter);
}

// A negative delay counts as none: the case with -1 expects the same frames as the one with 0. In
// the last case the set-up starts 60 frames after the clear ends and ends 4 + 120 = 124 frames
// later.
INSTANTIATE_TEST_SUITE_P(AtSixtyFps, StateDelayTest,
                         testing::Values(DelayCase{0.0f, 0.0f, 0, 0}, DelayCase{-1.0f, -1.0f, 0, 0},
                                         DelayCase{0.5f, 0.0f, 30, 0}, DelayCase{0.0f, 0.25f, 0, 15},
                                         DelayCase{1.0f, 2.0f, 60, 120}),
                         [](const testing::TestParamInfo<DelayCase>& info) {
                             // Delays in milliseconds, so that a negative one reads apart from none.
                             const auto ms = [](float seconds) {
                                 // Drops the sign from the digits and writes it as a word, since a
                                 // test name cannot hold a minus: -1 s gives "Minus1000ms" and
                                 // 0.25 s gives "250ms".
                                 const long value = std::lround(seconds * 1000.0f);
                                 return (value < 0 ? "Minus" : "") + std::to_string(std::labs(value)) + "ms";
                             };
                             return TestSupport::ParamName("StartDelay" + ms(info.param.startDelay) + " EndDelay" +
                                                               ms(info.param.endDelay),
                                                           info.index);
                         });

TEST_F(LevelLoopTest, AStateWithoutAnActionReportsItLastsOneFrameAndTheLoopGoesOn) {
    Korvel::Flow::ActionWaitPlayerAct& hold = AddAsset<Korvel::Flow::ActionWaitPlayerAct>("Hold");
    hold.m_IsActive = true;
    State& empty = AddState("Empty", nullptr);
    State& next = AddState("Next", &hold);
    Link(empty, next);
    // The state without an action comes first, so the loop begins with it.
    AddDatabase({&empty, &next});
    StartGame();
    ASSERT_TRUE(StepUntilEvent("NextStart"));

    // With nothing to run, the state still takes one frame, and its link is followed as usual in
    // the frame it ends.
    EXPECT_EQ(Find("EmptyEnd")->frame, Find("EmptyStart")->frame + 1);
    EXPECT_EQ(Find("NextStart")->frame, Find("EmptyEnd")->frame);
    // The message appears once and names the state, so the faulty asset can be found from the log.
    EXPECT_EQ(log.CountOf("[Empty] Action Can Not Be Null"), 1);
}

TEST_F(LevelLoopTest, AStateWithoutANextStateStopsTheLoopWithAnErrorNamingTheState) {
    // Has a working action but is never linked, so the missing next state is the only thing wrong
    // with it.
    State& only = AddState("Only", &AddAsset<Korvel::Flow::ActionLevelClear>("ActionLevelClear"));
    AddDatabase({&only});
    StartGame();
    ASSERT_TRUE(StepUntilEvent("OnlyEnd"));
    // Two more seconds give the loop time to start something else, which the exact list below
    // would show.
    Step(120);

    EXPECT_EQ(Names(events), (std::vector<std::string>{"OnlyStart", "OnlyEnd"}));
    EXPECT_TRUE(log.Contains("[GameManager] the state 'Only' has no next state, so the level loop stops"));
    EXPECT_TRUE(log.Contains("content/assets/Programming/Assets/LevelLoop/Only.json"));
    // The loop ends through the logged error, not through an exception.
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
}

TEST_F(LevelLoopTest, TheLoopEndsBeforeTheNextStateOnceTheGameIsNoLongerReady) {
    StartGameAndPlay();
    // Cleared while play is running. The current state still runs to its end; the flag takes
    // effect before the next one starts.
    Manager().m_IsGameReady = false;
    Manager().CompleteLevel();
    Step(120);

    EXPECT_NE(Find("PlayEnd"), nullptr);
    EXPECT_EQ(Find("FinishStart"), nullptr);
}

}  // namespace
}  // namespace FlowTests
