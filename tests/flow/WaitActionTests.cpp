/*
 * Checks the two actions that hold the flow until something happens: one waits for a tap flag on
 * its own asset, the other for a flag on the game manager. Each test builds its states and links
 * first, then starts the game, steps frames, raises the flags by hand and reads the recorded start
 * and end events with their frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"

namespace FlowTests {
namespace {

using Korvel::Flow::ActionLevelFinish;
using Korvel::Flow::ActionLevelSetup;
using Korvel::Flow::ActionWaitPlayerAct;
using Korvel::Flow::ActionWaitTapToPlay;

// A loop that goes round "WaitTapToPlay" and "Hub" (a wait for the player's act), with the
// "LevelSetup" and "Finish" states that the start-up resets listed beside them.
class WaitActionTest : public FlowTest {
protected:
    void BuildTapLoop(bool activeEveryLoop) {
        tap = &AddAsset<ActionWaitTapToPlay>("ActionWaitTapToPlay");
        tap->m_IsActiveEveryLoop = activeEveryLoop;
        act = &AddAsset<ActionWaitPlayerAct>("ActionWaitPlayerAct");
        act->m_IsActive = true;
        State& wait = AddState("WaitTapToPlay", tap);
        State& hub = AddState("Hub", act);
        Link(wait, hub);
        Link(hub, wait);
        AddDatabase({&wait, &hub, &AddState("LevelSetup", &AddAsset<ActionLevelSetup>("ActionLevelSetup")),
                     &AddState("Finish", &AddAsset<ActionLevelFinish>("ActionLevelFinish"))});
    }

    // Taps to play, lets the player act, and steps into the second wait for the tap.
    void PassTheFirstRound() {
        ASSERT_TRUE(StepUntilEvent("WaitTapToPlayStart"));
        tap->m_IsTapToPlayPassed = true;
        ASSERT_TRUE(StepUntilEvent("HubStart"));
        Manager().m_IsPlayerAct = true;
        // Index 1 is the second start event, so the loop has been through the hub once.
        ASSERT_TRUE(StepUntilEvent("WaitTapToPlayStart", 1));
    }

    // Null until BuildTapLoop has run, which PassTheFirstRound therefore needs first.
    ActionWaitTapToPlay* tap = nullptr;
    ActionWaitPlayerAct* act = nullptr;
};

TEST_F(WaitActionTest, TheTapToPlayWaitsForTheTapAndTheWaitForThePlayerForItsAct) {
    BuildTapLoop(false);
    StartGame();
    ASSERT_TRUE(StepUntilEvent("WaitTapToPlayStart"));
    Step(30);
    EXPECT_EQ(Manager().m_State, GameState::WaitingTapToPlay);
    EXPECT_EQ(Find("WaitTapToPlayEnd"), nullptr);

    tap->m_IsTapToPlayPassed = true;
    // Noted before stepping: a flag raised after frame 10 is seen by the wait in frame 11, hence
    // the +1 below.
    const std::int64_t tapped = Frame();
    ASSERT_TRUE(StepUntilEvent("HubStart"));
    EXPECT_EQ(Find("WaitTapToPlayEnd")->frame, tapped + 1);
    Step(30);
    EXPECT_EQ(Manager().m_State, GameState::WaitingPlayerAct);
    EXPECT_EQ(Find("HubEnd"), nullptr);

    Manager().m_IsPlayerAct = true;
    const std::int64_t acted = Frame();
    ASSERT_TRUE(StepUntilEvent("HubEnd"));
    EXPECT_EQ(Find("HubEnd")->frame, acted + 1);
    // The flag is down again once the wait has ended, so one act cannot let a later round through
    // too.
    EXPECT_FALSE(Manager().m_IsPlayerAct);
}

TEST_F(WaitActionTest, OnceTappedTheTapToPlayPassesAtOnceOnLaterRounds) {
    BuildTapLoop(false);
    StartGame();
    PassTheFirstRound();

    // Start and end share a frame because the flag from the first round still stands.
    EXPECT_EQ(Find("WaitTapToPlayEnd", 1)->frame, Find("WaitTapToPlayStart", 1)->frame);
}

TEST_F(WaitActionTest, AskedAtEveryLoopTheTapToPlayWaitsForANewTapEachRound) {
    BuildTapLoop(true);
    StartGame();
    PassTheFirstRound();
    Step(30);

    EXPECT_EQ(Find("WaitTapToPlayEnd", 1), nullptr);
    // Entering the second wait has lowered the flag raised in the first round, so only a new tap
    // can end it.
    EXPECT_FALSE(tap->m_IsTapToPlayPassed);
    tap->m_IsTapToPlayPassed = true;
    Step();
    EXPECT_NE(Find("WaitTapToPlayEnd", 1), nullptr);
}

TEST_F(WaitActionTest, AnInactiveWaitForThePlayerEndsAtOnceAndLeavesTheGameStateAlone) {
    act = &AddAsset<ActionWaitPlayerAct>("ActionWaitPlayerAct");
    act->m_IsActive = false;
    // An active wait behind the inactive one stops the flow there, which gives the test a fixed
    // place to step to.
    ActionWaitPlayerAct& hold = AddAsset<ActionWaitPlayerAct>("Hold");
    hold.m_IsActive = true;
    State& clear = AddState("LevelClear", &AddAsset<Korvel::Flow::ActionLevelClear>("ActionLevelClear"));
    State& wait = AddState("WaitPlayerAct", act);
    State& held = AddState("Held", &hold);
    Link(clear, wait);
    Link(wait, held);
    AddDatabase({&clear, &wait, &held});
    std::vector<GameState> seen;
    onEvent = [&](const Event& event) {
        if (event.name.starts_with("WaitPlayerAct")) {
            seen.push_back(Manager().m_State);
        }
    };
    StartGame();
    ASSERT_TRUE(StepUntilEvent("HeldStart"));

    EXPECT_EQ(Find("WaitPlayerActEnd")->frame, Find("WaitPlayerActStart")->frame);
    // One entry comes from the start event and one from the end event. Both still show the state
    // of the step before, so the inactive wait never announced that it was waiting for the player.
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::ClearingLevel, GameState::ClearingLevel}));
}

}  // namespace
}  // namespace FlowTests
