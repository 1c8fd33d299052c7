#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;

class AutoplayTests : public ScriptedGameTest {};

// A minute of the bot on a new game: it buys, merges, and says so at the end.
TEST_F(AutoplayTests, AMinuteOfAutoplayEndsWithItsSummaryAndAFirstMerge) {
    const GameRun run = m_Game.Run({"--autoplay", "--seconds", "60", "--data-dir", DataDir().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("autoplay summary after 60 s"));
    EXPECT_THAT(run.out, HasSubstr("maps unlocked: 1 of 3"));
    EXPECT_THAT(run.out, HasSubstr("map 1 coins by level:"));
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("first merge: none"))) << run.out;
    EXPECT_THAT(ReadJson(DataDir() / "data.json")["m_MapsData"][0]["m_MergeLevelIndex"].get<int>(), ::testing::Gt(2));
}

// Without a data folder the bot plays a new game of its own and leaves the player's save alone.
TEST_F(AutoplayTests, WithoutADataFolderTheBotNeverTouchesThePlayersSave) {
    const std::filesystem::path home = DataDir().parent_path() / "xdg";
    m_Game.SetEnvironment("XDG_DATA_HOME", home.string());
    const GameRun run = m_Game.Run({"--autoplay", "--seconds", "40"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("first merge: none"))) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home / "Korvel" / "SpiralMint" / "data.json"));
}

TEST_F(AutoplayTests, AutoplayAndAScriptCannotBothPlay) {
    const GameRun run = m_Game.Run({"--autoplay", "--script", "play.txt"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("--autoplay and --script"));
}

}  // namespace
