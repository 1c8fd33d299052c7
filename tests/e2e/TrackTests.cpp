/*
 * Checks purchases, merges, map unlocking, boosts and income by comparing JSON dumps taken at
 * chosen moments of a scripted run. SaveWith sets a known start, DumpLine puts a named snapshot
 * into the script, and Dumped reads it back once the game has ended. The saved game and the event
 * log in the data folder show what was recorded. SaveWith must come before the run it prepares,
 * because it clears that folder, earlier events included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "e2e/ScriptedGameTest.h"

namespace {

using nlohmann::json;

// The coin track played through scripts on saved games made for each case.
class TrackTests : public ScriptedGameTest {
protected:
    static constexpr int kAddCoinPrice = 10;   // the authored first add-coin level on map 0
    static constexpr int kMapOnePrice = 90000;  // the authored price of the second map

    // A save whose first map holds `levelOne` level-1 coins and whose money is `money`;
    // every other map holds none, so nothing earns in the background.
    void SaveWith(int levelOne, std::int64_t money) {
        PrepareSave([&](json& save) {
            save["m_Currencies"]["m_Coin"]["m_Value"] = money;
            for (json& map : save["m_MapsData"]) {
                map["m_CoinListWithCount"] = std::vector<int>(10, 0);
            }
            // Set after the loop, which empties the first map as well.
            save["m_MapsData"][0]["m_CoinListWithCount"][0] = levelOne;
        });
    }

    json DumpAfter(const std::string& script) {
        // The dump is appended as it is, so the script passed in must end with a newline or its
        // last command would run into this one.
        const GameRun run = Play(script + "dump " + Dump().string() + "\n");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadJson(Dump());
    }

    // Snapshots lie beside the data folder, not in it, so a later SaveWith does not remove them.
    // Using a name again overwrites the earlier snapshot.
    std::string DumpLine(const std::string& name) const {
        return "dump " + (m_Scratch.Path() / (name + ".json")).string() + "\n";
    }
    json Dumped(const std::string& name) const { return ReadJson(m_Scratch.Path() / (name + ".json")); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : ReadJsonLines(DataDir() / "analytics.jsonl")) {
            // An event without that field adds an empty name instead of throwing.
            names.push_back(event.value("event", ""));
        }
        return names;
    }
};

TEST_F(TrackTests, AnAddCoinBoughtWithMoneyQueuesOneCoinAndRaisesTheLevel) {
    SaveWith(1, 1000);
    const json state = DumpAfter("wait 1\nclick AddCoin\nframes 1\n");
    EXPECT_EQ(state["maps"][0]["coinCounts"][0], 2);
    EXPECT_EQ(state["properties"][0]["levelIndex"], 1);
    EXPECT_LE(state.value("money", 0), 1000 - kAddCoinPrice + 100) << "paid, give or take what the gates paid since";
    EXPECT_THAT(EventNames(), ::testing::Contains("upgrade_AddCoin"));
}

TEST_F(TrackTests, AMergeTakesThreeCoinsAtOnceAndGivesTheNextLevelAndASaveOneAndAHalfSecondsLater) {
    SaveWith(3, 1000);
    const GameRun run = Play("wait 3\n" + DumpLine("ready") + "click Merge\nframes 1\n" + DumpLine("merging") +
                             "wait 1.4\n" + DumpLine("pending") + "wait 0.2\n" + DumpLine("merged") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The merge needs three coins, and the three seconds before this snapshot let all of them get
    // onto the track.
    EXPECT_EQ(Dumped("ready")["maps"][0]["riding"], 3);
    const json merging = Dumped("merging")["maps"][0];
    // In between, both counts are 0: the three coins are already taken and the new one is not yet
    // given.
    EXPECT_EQ(merging["coinCounts"][0], 0);
    EXPECT_EQ(merging["coinCounts"][1], 0);
    EXPECT_EQ(merging["merging"], true);
    // The two snapshots close in on the moment of the reward: after one frame and 1.4 s it is
    // still missing, and 0.2 s later, at about 1.6 s, it is there.
    EXPECT_EQ(Dumped("pending")["maps"][0]["coinCounts"][1], 0);
    EXPECT_EQ(Dumped("merged")["maps"][0]["coinCounts"][1], 1);
    EXPECT_EQ(ReadJson(DataDir() / "data.json")["m_MapsData"][0]["m_CoinListWithCount"][1], 1);
}

TEST_F(TrackTests, TheSecondMapOpensForItsPriceAndGoingBackAndForthCostsNothing) {
    struct Case {
        std::int64_t money;
        int shownMap;
    };
    // The two sides of the price: 89999 is one short and leaves the first map shown, 90000 is just
    // enough and leaves nothing.
    for (const Case c : {Case{kMapOnePrice - 1, 0}, Case{kMapOnePrice, 1}}) {
        // With no coins on any map nothing is earned, so the money can be compared exactly.
        SaveWith(0, c.money);
        const GameRun run = Play("wait 0.5\nclick NextMap\nframes 1\n" + DumpLine("after") + "click PrevMap\nframes 1\n" +
                                 DumpLine("back") + "click NextMap\nframes 1\n" + DumpLine("again"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json after = Dumped("after");
        EXPECT_EQ(after.value("activeMap", -1), c.shownMap) << c.money;
        EXPECT_EQ(after.value("lastMap", -1), c.shownMap) << c.money;
        if (c.shownMap == 0) {
            EXPECT_EQ(after.value("money", 0), c.money);
            // The later snapshots go back and forth between the maps, which says nothing when the
            // second one stayed locked.
            continue;
        }
        // The default of -1 keeps a missing field from passing as zero money.
        EXPECT_EQ(after.value("money", -1), 0);
        EXPECT_EQ(after["maps"][1]["riding"].get<int>() + after["maps"][1]["waiting"].get<int>(), 0);
        EXPECT_EQ(Dumped("back").value("activeMap", -1), 0);
        EXPECT_EQ(Dumped("again").value("activeMap", -1), 1);
        EXPECT_EQ(Dumped("again").value("money", -1), 0) << "an unlocked map costs nothing again";
        EXPECT_EQ(ReadJson(DataDir() / "data.json").value("m_LastMapIndex", -1), 1);
        const std::vector<std::string> names = EventNames();
        // Exactly one, although the script enters the map twice: coming back is not another
        // unlock. The log holds no events from the case before, since SaveWith removed it.
        EXPECT_EQ(std::count(names.begin(), names.end(), "unlock_new_map"), 1);
    }
}

// The income label shows the map's rate with one decimal, "$" + rate + "/S".
double LabelRate(const json& map) {
    const std::string label = map.value("rateLabel", "");
    // Drops the "$" and the two characters of "/S": "$12.3/S" has 7 characters, and the 7 - 3 = 4
    // from index 1 are "12.3". A label too short to hold a number gives -1, which the comparison
    // below rejects.
    const double shown = label.size() > 3 ? std::stod(label.substr(1, label.size() - 3)) : -1.0;
    // Rounding to one decimal is off by at most 0.05; the rest is room for floating-point error.
    EXPECT_NEAR(shown, map.value("rate", 0.0), 0.051) << label;
    // Returns the unrounded rate, since the label's single decimal is too coarse for the close
    // comparisons made with it.
    return map.value("rate", 0.0);
}

TEST_F(TrackTests, ASpeedBoostTriplesTheRateIgnoresTapsAndItsButtonComesBackAfterTheCooldown) {
    SaveWith(3, 0);
    // Authored: a 15 s boost, then a 45 s cooldown.
    const GameRun run = Play("wait 3\n" + DumpLine("before") + "ad rewarded finish\nclick SpeedBoost\nframes 1\n" +
                             DumpLine("boosted") + "tap\nframes 1\n" + DumpLine("tapped") + "wait 16\n" +
                             DumpLine("cooling") + "wait 45\n" + DumpLine("back"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const double untapped = LabelRate(Dumped("before")["maps"][0]);
    ASSERT_GT(untapped, 0.0);
    const json boosted = Dumped("boosted");
    EXPECT_EQ(boosted["maps"][0]["speedBoost"], true);
    // The allowance is a thousandth of the untapped rate: from 20 a second, the boosted rate must
    // lie within 0.02 of 60.
    EXPECT_NEAR(LabelRate(boosted["maps"][0]), 3.0 * untapped, 1e-3 * untapped);
    EXPECT_EQ(boosted["boostButtons"]["speed"], false);
    EXPECT_NEAR(LabelRate(Dumped("tapped")["maps"][0]), 3.0 * untapped, 1e-3 * untapped) << "a tap changes nothing during the boost";
    // After 16 s the 15 s boost is over but the cooldown still runs, so the button stays away.
    // Another 45 s makes about 61 s against the 60 s of both together, and "back" finds the button
    // again.
    EXPECT_EQ(Dumped("cooling")["maps"][0]["speedBoost"], false);
    EXPECT_EQ(Dumped("cooling")["boostButtons"]["speed"], false);
    EXPECT_EQ(Dumped("back")["boostButtons"]["speed"], true);
    EXPECT_THAT(EventNames(), ::testing::Contains("rw_speed_boost"));
}

TEST_F(TrackTests, AMinuteOfIncomeIsTheSameAtFifteenAndAtTwoHundredFortyFramesASecond) {
    std::vector<double> earned;
    for (const char* fps : {"15", "240"}) {
        // Both runs start from the same save and last the same game time, but take about 900
        // frames at 15 a second and 14400 at 240.
        SaveWith(6, 0);
        const GameRun run = Play("wait 60\n" + DumpLine("minute"), {"--fps", fps});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        earned.push_back(Dumped("minute").value("money", 0.0));
    }
    // Without this check two runs that earned nothing would count as equal.
    ASSERT_GT(earned[0], 0.0);
    // Half a percent: if the slow run earned 1000, the fast one must have earned between 995 and
    // 1005.
    EXPECT_NEAR(earned[1], earned[0], earned[0] * 0.005);
}

}  // namespace
