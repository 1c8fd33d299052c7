/*
 * Checks how saved upgrade levels turn into mastery steps, how a step gained by a purchase is told
 * from one gained otherwise, and how steps become an income bonus. Each case builds the maps'
 * levels by hand and passes them with the same upgrade tables and a tuning to MapMastery's static
 * functions. No engine or manager is needed, since what these functions work on comes in as
 * arguments.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "economy/MapMastery.h"

using Korvel::Data::Local::IncrementalData;
using Korvel::Data::Remote::PrestigeData;
using Korvel::Economy::IncrementalProperty;
using Korvel::Economy::MapMastery;

namespace {

// Two long upgrade tables and a short one (the gates), as the game has them.
std::vector<IncrementalProperty> Tables() {
    // Only the lengths are set. With 100 and 12 entries, the last level indexes are 99 and 11,
    // which the cases for a last level depend on.
    std::vector<IncrementalProperty> tables(3);
    for (std::size_t index = 0; index < tables.size(); ++index) {
        tables[index].m_Values.resize(index < 2 ? 100 : 12);
    }
    return tables;
}

// By default a step takes 25 levels and adds 0.05 to the bonus; the tests name only what they
// change.
PrestigeData Tuning(std::int32_t levels = 25, float bonus = 0.05f) {
    PrestigeData tuning;
    tuning.m_MasteryLevels = levels;
    tuning.m_MasteryBonus = bonus;
    return tuning;
}

// The saved levels of the three upgrades on each of three maps, the last map unlocked, and the
// steps they are worth with a step of 25 levels.
struct StepsCase {
    const char* name;
    // Indexed by map, then by upgrade. The 1s on locked maps are too low to make a step in any
    // case, so only the row with 75s on map 1 shows that a locked map is left out.
    std::array<std::array<std::int32_t, 3>, 3> levels;
    std::int32_t lastMap;
    std::int64_t steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class MapMasteryStepsTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(MapMasteryStepsTest, EachUpgradeOfEachUnlockedMapCountsItsFullStepsAndItsLastLevel) {
    const StepsCase& c = GetParam();
    // A new MapData already holds an entry for each of the three upgrades; the loop fills in the
    // levels and adds nothing.
    std::vector<IncrementalData::MapData> maps(3);
    for (std::size_t map = 0; map < maps.size(); ++map) {
        for (std::size_t property = 0; property < 3; ++property) {
            maps[map].m_Data[property].m_LevelIndex = c.levels[map][property];
        }
    }
    EXPECT_EQ(MapMastery::StepsOf(maps, Tables(), c.lastMap, Tuning()), c.steps);
}

// Each upgrade is divided on its own: 25 and 74 give 1 + 2 = 3 steps, with no remainder carried
// over. A last level adds one more: 99 gives 3 + 1 and 11 gives 0 + 1, five in all. A level of 500
// in the short table is read as 11 and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, MapMasteryStepsTest,
    ::testing::Values(StepsCase{"ANewGame", {{{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}}, 0, 0},
                      StepsCase{"OneLevelShortOfAStep", {{{24, 24, 10}, {1, 1, 1}, {1, 1, 1}}}, 0, 0},
                      StepsCase{"FullStepsOfEachUpgrade", {{{25, 74, 0}, {1, 1, 1}, {1, 1, 1}}}, 0, 3},
                      StepsCase{"AnOldMapCountsBesideTheNewest", {{{50, 0, 0}, {25, 0, 0}, {1, 1, 1}}}, 1, 3},
                      StepsCase{"AMapNotYetUnlockedCountsNothing", {{{0, 0, 0}, {75, 75, 0}, {1, 1, 1}}}, 0, 0},
                      StepsCase{"ALastLevelCountsOnceMore", {{{99, 0, 11}, {1, 1, 1}, {1, 1, 1}}}, 0, 5},
                      // The save is outside input: a level past the table is its last, below it nothing.
                      StepsCase{"ALevelPastTheTableIsItsLast", {{{0, 0, 500}, {1, 1, 1}, {1, 1, 1}}}, 0, 1},
                      StepsCase{"ANegativeLevelCountsNothing", {{{-60, 0, 0}, {1, 1, 1}, {1, 1, 1}}}, 0, 0},
                      StepsCase{"ALastMapPastTheSaveCountsTheMapsThereAre", {{{25, 0, 0}, {25, 0, 0}, {25, 0, 0}}}, 9, 3}),
    [](const ::testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

// Two looks at the game, a second apart: the share that gained a step by a purchase, if any.
struct BoughtCase {
    // Each look has its own last map and step size, so a row can change the levels, the unlocked
    // maps or the tuning by itself and show which change counts as a purchase.
    const char* name;
    std::array<std::int32_t, 3> before;  // map 0's levels, map 1's all 0
    std::int32_t lastBefore;
    std::int32_t levelsBefore;           // the tuning's levels a step
    std::array<std::int32_t, 3> after;
    std::int32_t lastAfter;
    std::int32_t levelsAfter;
    int property;                        // of the step bought; -1 none
};

void PrintTo(const BoughtCase& c, std::ostream* os) { *os << c.name; }

class MapMasteryBoughtTest : public ::testing::TestWithParam<BoughtCase> {
protected:
    static std::vector<MapMastery::Share> Look(const std::array<std::int32_t, 3>& levels, std::int32_t lastMap, std::int32_t step) {
        std::vector<IncrementalData::MapData> maps(2);
        for (std::size_t property = 0; property < 3; ++property) {
            maps[0].m_Data[property].m_LevelIndex = levels[property];
            // Each upgrade on map 1 stands at 30, past one step of 25. With last map 0 these steps
            // stay out; with last map 1 they appear at once, though no level was bought.
            maps[1].m_Data[property].m_LevelIndex = 30;
        }
        return MapMastery::SharesOf(maps, Tables(), lastMap, Tuning(step));
    }
};

TEST_P(MapMasteryBoughtTest, OnlyALevelBoughtAcrossAStepCounts) {
    const BoughtCase& c = GetParam();
    const auto bought = MapMastery::StepBought(Look(c.before, c.lastBefore, c.levelsBefore), Look(c.after, c.lastAfter, c.levelsAfter));
    // Stops the test on a mismatch, so the checks below run only when a step was expected and the
    // property is not -1, which the cast would turn into a huge index.
    ASSERT_EQ(bought.has_value(), c.property >= 0);
    if (bought) {
        EXPECT_EQ(bought->map, 0);
        EXPECT_EQ(bought->property, static_cast<std::size_t>(c.property));
        EXPECT_EQ(bought->level, c.after[static_cast<std::size_t>(c.property)]);
    }
}

// Going from 24 to 25 completes a step, and from 10 to 11 reaches the end of the 12-level table, a
// step without 25 levels. With the tuning changed from 25 to 10, a level of 30 goes from 1 step to
// 3, but the level itself did not rise, so nothing was bought.
INSTANTIATE_TEST_SUITE_P(
    Looks, MapMasteryBoughtTest,
    ::testing::Values(BoughtCase{"ALevelAcrossAStep", {24, 3, 0}, 0, 25, {25, 3, 0}, 0, 25, 0},
                      BoughtCase{"ALevelShortOfAStep", {20, 3, 0}, 0, 25, {24, 3, 0}, 0, 25, -1},
                      BoughtCase{"TheLastLevel", {20, 3, 10}, 0, 25, {20, 3, 11}, 0, 25, 2},
                      BoughtCase{"ANewTuningIsNoPurchase", {30, 3, 0}, 0, 25, {30, 3, 0}, 0, 10, -1},
                      BoughtCase{"AStartOverTakesStepsAway", {60, 30, 0}, 0, 25, {0, 0, 0}, 0, 25, -1},
                      // A map unlocked brings its saved steps along: nothing on it was bought.
                      BoughtCase{"AMapUnlockedIsNoPurchase", {3, 3, 0}, 0, 25, {3, 3, 0}, 1, 25, -1}),
    [](const ::testing::TestParamInfo<BoughtCase>& info) { return std::string(info.param.name); });

TEST(MapMasteryTest, TheBonusIsOnePlusTheStepsTimesTheirBonusAndNeverBelowOne) {
    EXPECT_DOUBLE_EQ(MapMastery::BonusFor(0, Tuning()), 1.0);
    // 1 + 4 x 0.05 = 1.2. The bonus is stored as a float, which can't hold 0.05 exactly, so this
    // check allows a small difference.
    EXPECT_NEAR(MapMastery::BonusFor(4, Tuning()), 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(MapMastery::BonusFor(-3, Tuning()), 1.0);
    EXPECT_DOUBLE_EQ(MapMastery::BonusFor(4, Tuning(25, -0.5f)), 1.0) << "old maps never tax income";
    EXPECT_DOUBLE_EQ(MapMastery::BonusFor(4, Tuning(25, std::numeric_limits<float>::quiet_NaN())), 1.0);
    // The product is far beyond a float's range, so the bonus is held at the largest float and
    // does not become infinite.
    EXPECT_DOUBLE_EQ(MapMastery::BonusFor(std::numeric_limits<std::int64_t>::max(), Tuning(25, 3.0e38f)),
                     static_cast<double>(std::numeric_limits<float>::max()))
        << "a bonus a coin's value can still be multiplied by";
}

// A step size of zero can't divide a level and a negative one has no meaning, so level 50 must
// give 0 steps under both. Without tables there is no last level to hold it to, and the result is
// 0 again.
TEST(MapMasteryTest, AStepOfNoLevelsCountsNothing) {
    std::vector<IncrementalData::MapData> maps(1);
    maps[0].m_Data[0].m_LevelIndex = 50;
    EXPECT_EQ(MapMastery::StepsOf(maps, Tables(), 0, Tuning(0)), 0);
    EXPECT_EQ(MapMastery::StepsOf(maps, Tables(), 0, Tuning(-25)), 0);
    EXPECT_EQ(MapMastery::StepsOf(maps, {}, 0, Tuning()), 0) << "no tables";
}

}  // namespace
