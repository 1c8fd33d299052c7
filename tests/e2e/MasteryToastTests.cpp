/*
 * Plays the game from a prepared save by script, once per case, and counts the "mastery" events in
 * the analytics log it leaves. Each case sets the add-coin level to start from, the script and the
 * count expected. The save, the lifetime record and the remote tuning must all be written before
 * the game starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>

#include "e2e/ScriptedGameTest.h"

namespace {

// A save whose map 1 add-coin stands at `level` (a step every 25 levels), money to spare, and
// lifetime earnings worth a start over under a tuning of the test's own.
struct GameCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    int level;
    const char* script;
    int events;  // "mastery" events the run sends
};

// Lets GoogleTest print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const GameCase& c) { return out << c.name; }

class MasteryToastGameTests : public ScriptedGameTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(MasteryToastGameTests, OnlyAStepBoughtInPlayIsMarked) {
    const GameCase& c = GetParam();
    PrepareSave([&c](nlohmann::json& save) {
        save["m_Currencies"]["m_Coin"]["m_Value"] = 1'000'000'000;
        save["m_IncrementalData"]["m_Maps"][0]["m_Data"][0]["m_LevelIndex"] = c.level;
        save["m_Settings"]["m_IsSoundOn"] = false;
    });
    std::ofstream(DataDir() / "prestige.json", std::ios::trunc) << R"({"m_LifetimeEarnings":5e9,"m_Prestiges":0,"m_Multiplier":1.0})";
    const std::filesystem::path remote = DataDir().parent_path() / "mastery-remote.json";
    std::ofstream(remote, std::ios::trunc)
        << R"({"Prestige":{"m_UnlockEarnings":1e9,"m_BonusAtUnlock":1.0,"m_Growth":0.5,"m_LeastGain":1.25}})";

    const GameRun run = Play(c.script, {"--remote-config", remote.string()});

    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const auto events = ReadJsonLines(DataDir() / "analytics.jsonl");
    // A line without an "event" member counts as an empty name, so it is passed over.
    EXPECT_EQ(std::ranges::count_if(events, [](const nlohmann::json& event) { return event.value("event", "") == "mastery"; }),
              c.events)
        << run.out;
}

// One purchase from 24 reaches the step at 25; 50 already has two steps behind it, which loading
// must not announce. In the start over, money under 100000 shows the billion was really cleared.
INSTANTIATE_TEST_SUITE_P(
    Runs, MasteryToastGameTests,
    ::testing::Values(GameCase{"AStepBought", 24, "wait 2\nclick AddCoin\nwait 2\nquit\n", 1},
                      GameCase{"ASaveWithStepsAlready", 50, "wait 3\nquit\n", 0},
                      GameCase{"AStartOver", 50,
                               "wait 2\nclick PrestigeOffer\nclick PrestigeAccept\nwait 3\nexpect state Playing\n"
                               "expect button PrestigeOffer hidden\nexpect money < 100000\nquit\n",
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
