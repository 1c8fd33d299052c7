/*
 * Plays a level frame by frame and ends it by completing, failing, finishing or starting over,
 * then checks what the loop recorded. The tests first put the level index or coins in the player
 * data, then start the game, step until a named event and call the game manager. Results are read
 * back from the loop's events, the manager's state, the coins and the analytics calls. Find gives
 * null for an event that has not happened; its optional second argument counts occurrences from
 * zero, so 1 is the second.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FlowFixture.h"

namespace FlowTests {
namespace {

using Platform::LevelProgress;

// Play, finish, complete and fail: how a level ends and which branch the loop takes.
class LevelEndTest : public FlowTest {
protected:
    // Keeps the calls that carry a level progress, in call order, each paired with its level
    // number. Calls of other kinds drop out, so a test can compare the whole list or look at the
    // last entry.
    std::vector<std::pair<LevelProgress, std::int32_t>> LevelReports() const {
        std::vector<std::pair<LevelProgress, std::int32_t>> reports;
        for (const auto& call : analytics->Calls()) {
            if (call.progress) {
                reports.emplace_back(*call.progress, call.level);
            }
        }
        return reports;
    }
    static constexpr std::int32_t kSavedIndex = 1;

    // The index is saved before the game starts, so that a load during start-up reads 1 and play
    // begins on the second level.
    void StartAtSavedLevel() {
        player->m_Data.m_CurrentLevelIndex = kSavedIndex;
        player->SaveData();
        StartGameAndPlay();
    }
};

TEST_F(LevelEndTest, PlayStartsTheRunMoneyAtZeroReportsTheLevelAndLastsUntilPlayIsEnded) {
    // The value must not be 0 here, or the later check would pass even if play never reset it.
    player->m_Data.m_InGameCurrencies.m_Coin.m_Value = 77;
    player->SaveData();
    StartAtSavedLevel();
    Step(300);

    EXPECT_EQ(Manager().m_State, GameState::Playing);
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
    EXPECT_EQ(Find("PlayEnd"), nullptr);
    // Index 1 is reported as level 2, and only once in spite of the 300 frames.
    EXPECT_EQ(LevelReports(), (std::vector<std::pair<LevelProgress, std::int32_t>>{{LevelProgress::Started, 2}}));
}

TEST_F(LevelEndTest, CompletingDuringPlayFinishesToTheCompleteStateWhichBanksReportsAndWaits) {
    StartAtSavedLevel();
    // Set only once play has begun, because the start of play puts the run money back to 0 and the
    // 50 would be lost.
    player->m_Data.m_Currencies.m_Coin.m_Value = 1000;
    player->m_Data.m_InGameCurrencies.m_Coin.m_Value = 50;
    const std::int64_t called = Frame();
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));

    EXPECT_EQ(Find("PlayEnd")->frame, called + 1);  // play notices at its next poll
    // The result is already known when this state starts, so it lasts a single frame.
    EXPECT_EQ(Find("FinishEnd")->frame, Find("FinishStart")->frame + 1);
    EXPECT_EQ(Manager().m_LastLevelIndex, kSavedIndex);
    EXPECT_EQ(Manager().m_State, GameState::Completed);
    // The run money is added to the balance: 1000 + 50.
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 1050);
    EXPECT_EQ(LevelReports().back(), std::make_pair(LevelProgress::Completed, kSavedIndex + 1));

    // Five seconds at 60 frames a second show that time alone does not end the state; only the
    // call to NextLevel below lets it go, within one frame.
    Step(300);
    EXPECT_EQ(Find("LevelCompleteEnd"), nullptr);
    Manager().NextLevel();
    Step();
    EXPECT_NE(Find("LevelCompleteEnd"), nullptr);
}

TEST_F(LevelEndTest, FailingReportsWithoutBankingAndARestartReplaysTheSameLevel) {
    StartAtSavedLevel();
    player->m_Data.m_Currencies.m_Coin.m_Value = 1000;
    player->m_Data.m_InGameCurrencies.m_Coin.m_Value = 50;
    Manager().FailLevel();
    ASSERT_TRUE(StepUntilEvent("LevelFailStart"));

    // The fail state starts one second, 60 frames, after the finish ends.
    EXPECT_EQ(Find("LevelFailStart")->frame - Find("FinishEnd")->frame, 60);
    EXPECT_EQ(Manager().m_State, GameState::Failed);
    EXPECT_EQ(LevelReports().back(), std::make_pair(LevelProgress::Failed, kSavedIndex + 1));
    Step(300);
    EXPECT_EQ(Find("LevelFailEnd"), nullptr);

    Manager().RestartLevel();
    ASSERT_TRUE(StepUntilEvent("PlayStart", 1));
    // The replay skips the state that raises the index, so the index is still 1 and the level
    // scene is still Level2.
    EXPECT_EQ(Find("NextLevelStart"), nullptr);
    EXPECT_EQ(Find("PlayStart", 1)->levelindex, kSavedIndex);
    // The 50 coins of the failed run were not added to the balance.
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 1000);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "UIScene", "Level2"}));
}

// The level number reported is the index plus one, except at the top of the 32-bit range, where
// the largest index reports as itself rather than wrap round to a negative number.
TEST_F(LevelEndTest, TheLargestLevelIndexIsReportedAsItselfAtStartFailAndComplete) {
    // Adding one to 2147483647 does not fit in 32 bits, so 2147483647 itself is the expected
    // number.
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    AddStandardChain();
    StartGame();
    ASSERT_TRUE(StepUntilEvent("LevelSetupStart"));
    // Changed after set-up has begun but before play starts, so the first Started report already
    // carries it.
    player->m_Data.m_CurrentLevelIndex = largest;
    ASSERT_TRUE(StepUntilEvent("PlayStart"));
    Manager().FailLevel();
    ASSERT_TRUE(StepUntilEvent("LevelFailStart"));
    // A restart keeps the index, which lets one run cover the failure and the completion at the
    // same value.
    Manager().RestartLevel();
    ASSERT_TRUE(StepUntilEvent("PlayStart", 1));
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));

    // The whole list is compared, so a missing, repeated or misplaced report fails as well as a
    // wrong number.
    EXPECT_EQ(LevelReports(), (std::vector<std::pair<LevelProgress, std::int32_t>>{{LevelProgress::Started, largest},
                                                                                   {LevelProgress::Failed, largest},
                                                                                   {LevelProgress::Started, largest},
                                                                                   {LevelProgress::Completed, largest}}));
}

// Pairs a state set by hand while the finish is waiting with the branch expected to follow. The
// branch is the first part of an event name: "LevelFail" is looked up as "LevelFailStart".
struct FinishCase {
    GameState afterFinishing;
    const char* branch;
};

class FinishBranchTest : public LevelEndTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishBranchTest, FinishWaitsWhileFinishingThenOnlyACompletionTakesTheCompleteBranch) {
    StartGameAndPlay();
    // Ends play without saying how the level went, so the finish state has to wait for a result.
    Manager().FinishLevel();
    ASSERT_TRUE(StepUntilEvent("FinishStart"));
    Step(100);
    EXPECT_EQ(Find("FinishEnd"), nullptr);

    // Written straight to the field, since the cases include states that are no result of a level,
    // such as Playing.
    Manager().m_State = GetParam().afterFinishing;
    const std::int64_t changed = Frame();
    ASSERT_TRUE(StepUntilEvent("FinishEnd"));
    // Seen at the next poll, then one more frame.
    EXPECT_EQ(Find("FinishEnd")->frame, changed + 2);
    // Stops at whichever branch starts first, so a wrong turn shows up in the check below instead
    // of running until the wait gives up.
    ASSERT_TRUE(StepUntil([&] { return Find("LevelCompleteStart") != nullptr || Find("LevelFailStart") != nullptr; }));
    EXPECT_NE(Find(std::string(GetParam().branch) + "Start"), nullptr);
}

// Completed is the only case that leads to the complete branch; the other four fall to the fail
// branch. StartingOver goes neither way and has its own test below.
INSTANTIATE_TEST_SUITE_P(GameStates, FinishBranchTest,
                         testing::Values(FinishCase{GameState::Completed, "LevelComplete"},
                                         FinishCase{GameState::Failed, "LevelFail"},
                                         FinishCase{GameState::Playing, "LevelFail"},
                                         FinishCase{GameState::RestartLevel, "LevelFail"},
                                         FinishCase{GameState::NextLevel, "LevelFail"}),
                         [](const testing::TestParamInfo<FinishCase>& info) {
                             // Names each case after its state. GoogleTest needs these names to be
                             // unique and made of letters, digits and underscores.
                             return std::string(Korvel::Flow::GameManager::ToString(info.param.afterFinishing));
                         });

// A start over is no failure: the level is cleared and set up again at once, with no fail screen
// and no failure reported.
TEST_F(LevelEndTest, AStartOverClearsAndSetsUpTheLevelAgainWithoutAFailure) {
    StartGameAndPlay();
    Manager().m_State = GameState::StartingOver;

    // Occurrence 1 is the second set-up; the first belongs to the start of the game.
    ASSERT_TRUE(StepUntilEvent("LevelSetupStart", 1));
    EXPECT_EQ(Find("LevelFailStart"), nullptr);
    EXPECT_NE(Find("LevelClearStart"), nullptr);
}

}  // namespace
}  // namespace FlowTests
