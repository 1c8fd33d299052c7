/*
 * Damages a player record in one way, lets the manager work on it, and checks what is left. The
 * damage is a level list that is too long or absent, an active index that names no map, or a level
 * index outside its table. Init is where the active map's levels are read, so the damage comes
 * before it, except in the sale test, which clears the record afterwards. Results are read from
 * the properties and from the record, because a repair has to leave both in agreement.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "economy/EconomyFixture.h"

using Platform::LogType;

// Saves and remote tables that no longer fit each other: the manager mends the active map's
// levels instead of reading past a list.
namespace {

class IncrementalRepairTest : public EconomyTests::EconomyTest {};

TEST_F(IncrementalRepairTest, ASavedListLongerThanThePropertyListStartsThatMapAgain) {
    // Four entries for three properties. The list is not cut to length: its levels 2, 2 and 4 are
    // dropped too, and each property starts again at index 1.
    SavedLevels(1) = {Saved("AddCoin", 2), Saved("Merge", 2), Saved("Income", 4), Saved("Retired", 3)};
    player->m_Data.m_ActiveMapIndex = 1;

    manager->Init();

    // Taken after Init on purpose, since a rebuild may move the lists and leave an earlier
    // reference dangling.
    const auto& saved = SavedLevels(1);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].m_Id, "AddCoin");
    EXPECT_EQ(saved[2].m_Id, "Income");
    for (std::size_t property = 0; property < 3; ++property) {
        EXPECT_EQ(saved[property].m_LevelIndex, 1) << "a map other than 0 starts at level index 1";
        EXPECT_EQ(IndexOf(property), 1);
    }
    EXPECT_EQ(log.CountOf("map 1 has 4 saved upgrade levels for 3 properties"), 1);
}

TEST_F(IncrementalRepairTest, OnMapZeroTheRebuiltLevelsStartAtZero) {
    SavedLevels(0) = {Saved("AddCoin", 2), Saved("Merge", 2), Saved("Income", 4), Saved("Retired", 3)};

    manager->Init();

    EXPECT_EQ(SavedLevels(0).size(), 3u);
    // Map 0 starts again at the first level, where map 1 in the test above starts at index 1.
    EXPECT_EQ(IndexOf(2), 0);
}

TEST_F(IncrementalRepairTest, AnActiveMapWithoutSavedLevelsGetsThemFromThePropertyList) {
    // Only map 0 keeps a list, while index 2 still names one of the three maps. The manager
    // therefore adds the absent lists and keeps map 2 active, and does not fall back to map 0.
    player->m_Data.m_IncrementalData.m_Maps.resize(1);
    player->m_Data.m_ActiveMapIndex = 2;

    manager->Init();

    const auto& maps = manager->m_PlayerMapsData();
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[2].m_Data.size(), 3u);
    EXPECT_EQ(maps[2].m_Data[2].m_Id, "Income");
    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(manager->m_ActiveMapIndex(), 2);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

struct BadMap {
    const char* name;
    std::int32_t index;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would show the raw bytes of the struct.
void PrintTo(const BadMap& map, std::ostream* out) { *out << map.name; }

class NoSuchMapTest : public IncrementalRepairTest, public ::testing::WithParamInterface<BadMap> {};

// The valid indices are 0 to 2, so -1 and 3 are the nearest ones outside on either side.
const BadMap kBadMaps[] = {
    {"Negative", -1},
    {"PastTheLastMap", 3},
    {"Largest", std::numeric_limits<std::int32_t>::max()},
};

TEST_P(NoSuchMapTest, MakesMapZeroActiveWithAnError) {
    // Income's 3 is neither of the starting indices 0 and 1, so finding it later proves that map
    // 0's saved list was applied and not rebuilt.
    SavedLevels(0) = {Saved("AddCoin", 1), Saved("Merge", 2), Saved("Income", 3)};
    player->m_Data.m_ActiveMapIndex = GetParam().index;

    manager->Init();

    EXPECT_EQ(manager->m_ActiveMapIndex(), 0);
    EXPECT_EQ(IndexOf(2), 3);
    EXPECT_EQ(manager->m_PlayerMapsData().size(), 3u);
    EXPECT_EQ(log.CountOf("names none of the 3 maps; map 0 is made the active map"), 1);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// GoogleTest requires these names to be unique and made of letters, digits and underscores, so a
// new case has to follow that.
INSTANTIATE_TEST_SUITE_P(Indices, NoSuchMapTest, ::testing::ValuesIn(kBadMaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncrementalRepairTest, ASaleAfterTheRecordLostItsMapsStillWritesTheLevels) {
    manager->Init();
    player->m_Data.m_IncrementalData.m_Maps.clear();  // e.g. a reset between the switch and the sale

    manager->IncrementValue("AddCoin");

    // One list is enough because map 0 is active. AddCoin stood at 0 after Init, so the sale
    // writes 1.
    ASSERT_EQ(manager->m_PlayerMapsData().size(), 1u);
    EXPECT_EQ(SavedLevels(0)[0].m_LevelIndex, 1);
}

struct BadLevel {
    const char* name;
    std::int32_t saved;
    std::int32_t used;
};
void PrintTo(const BadLevel& level, std::ostream* out) { *out << level.name; }

class SavedLevelOutsideTheTableTest : public IncrementalRepairTest, public ::testing::WithParamInterface<BadLevel> {};

// Income has six levels.
const BadLevel kBadLevels[] = {
    {"Negative", -3, 0},
    {"PastTheLastLevel", 6, 5},
    {"Largest", std::numeric_limits<std::int32_t>::max(), 5},
};

// The index is clamped to the range 0 to 5: a saved 6 becomes 5, whose value in the table is 6.
TEST_P(SavedLevelOutsideTheTableTest, UsesTheNearestLevelAndMendsTheRecord) {
    SavedLevels(0) = {Saved("AddCoin", 1), Saved("Merge", 1), Saved("Income", GetParam().saved)};

    manager->Init();

    EXPECT_EQ(IndexOf(2), GetParam().used);
    // The clamped index is written back as well, so the record no longer holds the one outside the
    // table.
    EXPECT_EQ(SavedLevels(0)[2].m_LevelIndex, GetParam().used);
    EXPECT_EQ(PropertyAt(2).GetCurrentValue().m_Value, static_cast<float>(GetParam().used + 1));
    EXPECT_EQ(log.CountOf("of 'Income' on map 0 is outside its 6 levels"), 1);
    // A level outside its table is reported below error level, whereas an active index that names
    // no map is an error.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedLevelOutsideTheTableTest, ::testing::ValuesIn(kBadLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncrementalRepairTest, AOneLevelTableKeepsOtherMapsAtItsOnlyLevel) {
    // Merge now has index 0 only, so the usual start at index 1 for a map other than 0 has to be
    // cut to 0.
    remote->m_IncrementalData.m_List[1] = Property("Merge", {0});
    player->m_Data.m_IncrementalData.m_Maps.clear();
    player->m_Data.m_ActiveMapIndex = 1;

    manager->Init();
    manager->IncrementValue("Merge");

    EXPECT_EQ(IndexOf(1), 0);
    EXPECT_EQ(SavedLevels(1)[1].m_LevelIndex, 0);
    EXPECT_TRUE(log.Contains("Max Level (Merge)"));
}

}  // namespace
