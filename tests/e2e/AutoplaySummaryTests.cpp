#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

class AutoplaySummaryTests : public ScriptedGameTest {};

// An hour of the bot: the summary tells the income at the hour and when it last bought.
TEST_F(AutoplaySummaryTests, AnHourOfAutoplayReportsTheIncomeAtTheHourAndTheLastPurchase) {
    const GameRun run = m_Game.Run({"--autoplay", "--seconds", "3600", "--data-dir", DataDir().string()});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, ContainsRegex("income at 1 h: [0-9.e+]+/s"));
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("income at 2 h")));
    EXPECT_THAT(run.out, ContainsRegex("last purchase: [0-9]+ s"));
    EXPECT_THAT(run.out, ContainsRegex("purchases in each 10 min of the last hour:( [0-9]+){6}\n"));
    // The pace of the first hour: this bot, which watches no advertisement, opens the second map
    // after twenty minutes and within the hour.
    EXPECT_THAT(run.out, ContainsRegex("map 2 unlocked: [0-9]+ s \\([2-5][0-9]\\.[0-9] min\\)"));
}

}  // namespace
