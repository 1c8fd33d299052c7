#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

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

// A seeded short run lists each moment something new came, in the order they came, and the
// longest wait for one over the play it had.
TEST_F(AutoplaySummaryTests, AShortSeededRunListsWhatCameNewAndTheLongestWaitForIt) {
    const GameRun run =
        m_Game.Run({"--autoplay", "--profile", "engaged", "--seed", "1", "--seconds", "600", "--data-dir", DataDir().string()});

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::regex moment("something new: (map [0-9]+|coin level ([0-9]+)|mastery \\+[0-9]+%|start over) at ([0-9]+) s");
    std::vector<int> levels;
    double previous = 0.0;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), moment); it != std::sregex_iterator(); ++it) {
        const double at = std::stod((*it)[3].str());
        EXPECT_GE(at, previous) << run.out;
        previous = at;
        if ((*it)[2].matched) {
            levels.push_back(std::stoi((*it)[2].str()));
        }
    }
    // The run starts with a coin of level 1: the first new level is above it, each later one above the one before.
    ASSERT_GE(levels.size(), 2U) << run.out;
    EXPECT_GE(levels.front(), 2) << run.out;
    EXPECT_EQ(std::ranges::adjacent_find(levels, std::greater_equal<>()), levels.end()) << run.out;
    std::smatch wait;
    ASSERT_TRUE(std::regex_search(run.out, wait,
                                  std::regex("\n  longest wait for something new, first 3 h: ([0-9]+\\.[0-9]) min "
                                             "\\(of [0-9]+ s \\(10\\.0 min\\) played\\)\n")))
        << run.out;
    const double longest = std::stod(wait[1].str());
    // Something came, so the longest wait is shorter than the run.
    EXPECT_GT(longest, 0.0);
    EXPECT_LT(longest, 10.0);
}

// Each mastery step is something new, one line a step at the bonus it brings, and it shortens the
// longest wait: with a step every 5 levels the same run waits less than with one every 1000.
TEST_F(AutoplaySummaryTests, EachMasteryStepIsSomethingNewAndCountsInTheLongestWait) {
    const auto play = [this](const char* levels) {
        return m_Game.Run({"--autoplay", "--profile", "engaged", "--seed", "1", "--seconds", "600", "--data-dir",
                           (DataDir() / levels).string(), "--tune", std::string("Prestige.m_MasteryLevels=") + levels});
    };
    const auto percents = [](const std::string& out) {
        std::vector<int> found;
        const std::regex step("something new: mastery \\+([0-9]+)% at [0-9]+ s");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), step); it != std::sregex_iterator(); ++it) {
            found.push_back(std::stoi((*it)[1].str()));
        }
        return found;
    };
    const auto longest = [](const std::string& out) {
        std::smatch wait;
        return std::regex_search(out, wait, std::regex("longest wait for something new, first 3 h: ([0-9]+\\.[0-9]) min"))
                   ? std::stod(wait[1].str())
                   : -1.0;
    };
    const GameRun often = play("5");
    const GameRun rarely = play("1000");
    ASSERT_EQ(often.exitCode, 0) << often.err;
    ASSERT_EQ(rarely.exitCode, 0) << rarely.err;

    const std::vector<int> steps = percents(often.out);
    ASSERT_GE(steps.size(), 3U) << often.out;
    EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal<>()), steps.end()) << "each line a higher bonus: " << often.out;
    // One every 1000 levels leaves the steps of the tables' last levels (the gates') alone.
    EXPECT_LT(percents(rarely.out).size(), steps.size()) << rarely.out;
    EXPECT_GT(longest(rarely.out), 0.0) << rarely.out;
    EXPECT_LT(longest(often.out), longest(rarely.out)) << often.out << rarely.out;
}

}  // namespace
