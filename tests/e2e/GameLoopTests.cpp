/*
 * Plays short scripts in the real game process and judges a run by what it leaves behind: the
 * state dumped by the script, the save and analytics in the data folder, its output and its exit
 * code. Runs within one test share that data folder, so a second run continues from the first
 * one's save. Loops that need a new game for every case therefore delete the folder first. Tests
 * of the debug console and of tuning pass a remote parameters file, which holds for that run only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;

class GameLoopTests : public ScriptedGameTest {};

TEST_F(GameLoopTests, ANewGameBootsToPlayAndReportsTheFirstLevel) {
    const GameRun run = Play("wait 1\ndump " + Dump().string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json state = ReadJson(Dump());
    // The fallbacks given to value() differ from the expected results, so a key missing from the
    // dump fails the check instead of passing by accident.
    EXPECT_EQ(state.value("state", ""), "Playing");
    EXPECT_EQ(state.value("levelIndex", -1), 0);

    const auto events = ReadJsonLines(DataDir() / "analytics.jsonl");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().value("event", ""), "level_started");
    // The event numbers levels from 1, while the dump and the save hold an index from 0: the same
    // first level reads 1 here and 0 in the other two.
    EXPECT_EQ(events.front().value("level", 0), 1);

    const nlohmann::json save = ReadJson(DataDir() / "data.json");
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["m_CurrentLevelIndex"], 0);
}

// The length of the wait decides the count. Ending before the timed save at 10 seconds would leave
// 7 saves instead of 8, so a change to the wait or to the save interval has to change the expected
// number too.
TEST_F(GameLoopTests, TenSecondsOfPlaySaveEveryTwoSecondsAndOnQuit) {
    // Play begins with the first frame, 1/60 s in, so ten seconds of it end one frame after 10 s.
    const GameRun run = Play("wait 10.02\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Once when the economy starts, once when the first map is shown, at 2, 4, 6, 8 and 10
    // seconds, and once at shutdown.
    EXPECT_THAT(run.out, HasSubstr(" Player Data Saves: 8 in this run")) << run.out;
    EXPECT_EQ(Count(run.out, " Player Data Saved "), 1) << "the first save is said, the others counted: " << run.out;
}

TEST_F(GameLoopTests, DebugModeStartsAtTheRemoteStartLevelAndSavesIt) {
    // The remote start level counts from 1, so 3 is expected as index 2, both in the running state
    // and in the save.
    const auto remote = RemoteParameters(R"({"m_IsDebug":true,"m_StartLevel":3})");
    const GameRun run = Play("wait 1\ndump " + Dump().string() + "\n", {"--remote-config", remote.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadJson(Dump()).value("levelIndex", -1), 2);
    EXPECT_EQ(ReadJson(DataDir() / "data.json")["m_CurrentLevelIndex"], 2);
}

TEST_F(GameLoopTests, TheDebugConsoleLeadsThroughACompletedLevelToTheNext) {
    const auto remote = RemoteParameters(R"({"m_IsDebug":true,"m_StartLevel":1})");
    // The script dumps twice, so the middle state needs a file of its own; with a single path the
    // second dump would take the place of the first, and the completed state could not be checked.
    const std::string completed = (m_Scratch.Path() / "completed.json").string();
    const GameRun run = Play("wait 1\nclick DebugComplete\nwait 2\ndump " + completed +
                                 "\nclick DebugNext\nwait 3\ndump " + Dump().string() + "\n",
                             {"--remote-config", remote.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadJson(completed).value("state", ""), "Completed");
    const nlohmann::json next = ReadJson(Dump());
    EXPECT_EQ(next.value("state", ""), "Playing");
    EXPECT_EQ(next.value("levelIndex", -1), 1);
    EXPECT_EQ(ReadJson(DataDir() / "data.json")["m_CurrentLevelIndex"], 1);
}

TEST_F(GameLoopTests, ASaveMadeByOneRunIsWhatTheNextRunLoads) {
    const auto remote = RemoteParameters(R"({"m_IsDebug":true,"m_StartLevel":1})");
    const std::string before = (m_Scratch.Path() / "before.json").string();
    // Money from the console, one add-coin upgrade bought with it, haptics switched off.
    GameRun run = Play("wait 1\nclick DebugMoney\nframes 1\ndump " + before +
                           "\nclick AddCoin\nclick Settings\nclick Haptic\nwait 1\n",
                       {"--remote-config", remote.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json first = ReadJson(DataDir() / "data.json");

    // This run gets no remote file, so debug mode and its start level play no part, and what it
    // shows has to come from the save. The data folder is deliberately kept between the two runs.
    run = Play("wait 1\ndump " + Dump().string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(" Player Data Loaded "));
    const nlohmann::json state = ReadJson(Dump());
    // What the first run kept, and what the coins have earned since.
    EXPECT_GE(state.value("money", -1), first["m_Currencies"]["m_Coin"]["m_Value"].get<int>());
    EXPECT_EQ(state["properties"][0]["id"], "AddCoin");
    EXPECT_EQ(state["properties"][0]["levelIndex"], 1);
    // A new game starts with one coin of the first level and the upgrade adds one, hence 2.
    EXPECT_EQ(state["maps"][0]["coinCounts"][0], 2) << "the bought coin is kept";
    EXPECT_EQ(ReadJson(DataDir() / "data.json")["m_Settings"]["m_IsHapticOn"], false);
    EXPECT_LT(first["m_Currencies"]["m_Coin"]["m_Value"].get<int>(), ReadJson(before).value("money", 0) + 1000)
        << "the upgrade was paid for";
}

// The script fixes the outcome of the rewarded advertisement before it clicks the upgrade. Only a
// finished one grants the level, and with it three coins on top of the first, 1 + 3 = 4, where a
// paid upgrade adds a single coin. The other outcomes leave level 0 and one coin, and an
// unavailable advertisement is reported under the same event as a failed one.
TEST_F(GameLoopTests, AnUpgradeThePlayerCannotPayForGoesThroughARewardedAdvertisement) {
    struct Case {
        const char* outcome;
        int addCoinLevel;
        int levelOneCoins;  // one to start with, three more for a watched advertisement
        const char* event;
    };
    const Case cases[] = {
        {"finish", 1, 4, "rw_unlock_add_coin"},
        {"skip", 0, 1, "rw_unlock_add_coin_skip"},
        {"fail", 0, 1, "rw_unlock_add_coin_fail"},
        {"unavailable", 0, 1, "rw_unlock_add_coin_fail"},
    };
    for (const Case& c : cases) {
        // Without this, the level and coins granted in the first case would be loaded by the next,
        // and the old events could satisfy its check.
        std::filesystem::remove_all(DataDir());
        const std::string before = (m_Scratch.Path() / "before.json").string();
        const GameRun run = Play("wait 1\ndump " + before + "\nad rewarded " + std::string(c.outcome) +
                                 "\nclick AddCoin\nframes 1\ndump " + Dump().string() + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json state = ReadJson(Dump());
        // The comparison is not an equality because coins may earn between the two dumps; a price
        // taken from the money is what it guards against.
        EXPECT_GE(state.value("money", -1), ReadJson(before).value("money", 0)) << c.outcome << ": nothing is paid";
        EXPECT_EQ(state["properties"][0]["levelIndex"], c.addCoinLevel) << c.outcome;
        EXPECT_EQ(state["maps"][0]["coinCounts"][0], c.levelOneCoins) << c.outcome;
        std::vector<std::string> names;
        for (const auto& event : ReadJsonLines(DataDir() / "analytics.jsonl")) {
            names.push_back(event.value("event", ""));
        }
        // Contains compares whole names, so rw_unlock_add_coin is not matched by the longer skip
        // and fail events that begin with it.
        EXPECT_THAT(names, ::testing::Contains(c.event)) << c.outcome;
        EXPECT_THAT(names, ::testing::Not(::testing::Contains("upgrade_AddCoin"))) << c.outcome;
    }
}

TEST_F(GameLoopTests, TheRunsFramesOrSecondsEndALongerScriptWhichSavesAsOnQuit) {
    for (const std::vector<std::string>& limit : {std::vector<std::string>{"--frames", "60"}, {"--seconds", "1"}}) {
        SCOPED_TRACE(limit[0]);
        std::filesystem::remove_all(DataDir());
        const GameRun run = Play("wait 3600\ndump " + Dump().string() + "\n", limit);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr("script line 2: the run's --frames or --seconds limit is reached"));
        EXPECT_FALSE(std::filesystem::exists(Dump())) << "the line after the limit is not played";
        // The folder was emptied before the run, so a save found here was written by this run.
        EXPECT_TRUE(ReadJson(DataDir() / "data.json").is_object());
    }
}

// Remote tuning that would make coins take money at the gates and upgrades pay the buyer is
// refused at the boundary: a saved game's money only grows.
TEST_F(GameLoopTests, NegativeRemoteAmountsAndMultipliersNeverDriveTheMoneyDown) {
    static constexpr std::int64_t kSavedMoney = 25'951'605;
    PrepareSave([](nlohmann::json& save) {
        save["m_Currencies"]["m_Coin"]["m_Value"] = kSavedMoney;
        // Position in the list is the coin level less one: six coins of level 1 and three of level
        // 2, so the map has coins to earn with as soon as play starts.
        save["m_MapsData"][0]["m_CoinListWithCount"] = {6, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    });
    // Builds one entry for each of the ten coin levels, with a comma before every entry but the
    // first so that the joined text stays valid JSON.
    std::string coins;
    for (int level = 1; level <= 10; ++level) {
        coins += std::string(coins.empty() ? "" : ",") + R"({"m_CoinAmount":-1000000000})";
    }
    const auto remote = RemoteParameters(R"({"m_MapMultiply":-5,"m_MapCoinAmountMultiply":-3,"m_SpeedBoostMultiplier":-3,
        "m_InterIncomeMultiplier":-6,"m_SpecialCoinAmountBase":-5,"m_CoinLevels":[)" + coins + "]}");
    const GameRun run = Play("wait 8\nclick AddCoin\nclick Income\nwait 4\ndump " + Dump().string() + "\n",
                             {"--remote-config", remote.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Refused values are named on stderr, yet the run carries on and exits with 0: bad tuning is
    // reported, not fatal, unlike a malformed script.
    EXPECT_THAT(run.err, HasSubstr("m_MapMultiply is -5; a multiplier of money cannot be negative"));
    EXPECT_THAT(run.err, HasSubstr("m_CoinLevels gives coin level 1 a negative m_CoinAmount"));
    const std::int64_t money = ReadJson(DataDir() / "data.json")["m_Currencies"]["m_Coin"]["m_Value"].get<std::int64_t>();
    // Earned at the gates, less at most the two upgrades at their authored prices on map 0.
    EXPECT_GE(money, kSavedMoney - 10 - 120);
}

TEST_F(GameLoopTests, AMalformedScriptLineStopsTheRunWithItsNumber) {
    const GameRun run = Play("wait 1\nfly away\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("line 2: unknown command 'fly'"));
}

}  // namespace
