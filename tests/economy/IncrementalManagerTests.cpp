/*
 * Checks how the manager carries upgrade levels from the player's record into the remote property
 * list. Init and SetMap copy the active map's saved levels into each property's current index by
 * position, where 0 is AddCoin, 1 is Merge and 2 is Income. The tests shape the record first, call
 * the manager, then compare the indices, the active map and the number of saves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/EconomyFixture.h"

using Korvel::Economy::IncrementalManager;

namespace {

class IncrementalManagerTest : public EconomyTests::EconomyTest {};

TEST_F(IncrementalManagerTest, IsTheSceneSingleton) { EXPECT_EQ(IncrementalManager::Instance(), manager); }

TEST_F(IncrementalManagerTest, ANewGameStartsEveryPropertyAtTheFirstLevelOnMapZeroAndSaves) {
    // Both indices start away from zero, so a zero afterwards can only come from Init.
    PropertyAt(0).m_CurrentValueIndex = 2;  // whatever the remote text carried
    PropertyAt(2).m_CurrentValueIndex = 5;

    manager->Init();

    for (std::size_t property = 0; property < 3; ++property) {
        EXPECT_EQ(IndexOf(property), 0) << "property " << property;
    }
    EXPECT_EQ(manager->m_ActiveMapIndex(), 0);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SaveCount(), 1);
    EXPECT_EQ(log.Count(Platform::LogType::Warning) + log.Count(Platform::LogType::Error), 0);
}

TEST_F(IncrementalManagerTest, InitAppliesTheSavedLevelsOfTheActiveMap) {
    player->m_Data.m_ActiveMapIndex = 1;
    SavedLevels(1) = {Saved("AddCoin", 3), Saved("Merge", 1), Saved("Income", 4)};

    manager->Init();

    EXPECT_EQ(IndexOf(0), 3);
    EXPECT_EQ(IndexOf(1), 1);
    EXPECT_EQ(IndexOf(2), 4);
    EXPECT_EQ(manager->m_ActiveMapIndex(), 1);
}

TEST_F(IncrementalManagerTest, InitWithNoPerMapLevelsWritesThemForEveryMap) {
    // An empty list stands for a record without levels per map, which Init has to fill from the
    // property list.
    player->m_Data.m_IncrementalData.m_Maps.clear();

    manager->Init();

    const auto& maps = manager->m_PlayerMapsData();
    ASSERT_EQ(maps.size(), 3u);
    for (std::size_t map = 0; map < maps.size(); ++map) {
        ASSERT_EQ(maps[map].m_Data.size(), 3u);
        EXPECT_EQ(maps[map].m_Data[0].m_Id, "AddCoin");
        EXPECT_EQ(maps[map].m_Data[2].m_Id, "Income");
        for (const auto& saved : maps[map].m_Data) {
            // Map 0 starts at index 0 and the others at index 1, so maps 0, 1 and 2 hold 0, 1 and
            // 1.
            EXPECT_EQ(saved.m_LevelIndex, map == 0 ? 0 : 1) << "map " << map << ", " << saved.m_Id;
        }
    }
    // Six is the three map records already present plus one added for each of the three maps.
    EXPECT_EQ(player->m_Data.m_MapsData.size(), 6u) << "a map record per map is added; those already there stay";
}

TEST_F(IncrementalManagerTest, DefaultLevelsFollowTheMapCount) {
    manager->m_MapCount = 2;
    manager->SetPlayerData(true);
    EXPECT_EQ(manager->m_PlayerMapsData().size(), 2u);

    // Going from two maps to none shows that the rebuilt list replaces the old one and is not
    // appended to it.
    manager->m_MapCount = 0;
    manager->SetPlayerData(true);
    EXPECT_TRUE(manager->m_PlayerMapsData().empty());
}

TEST_F(IncrementalManagerTest, SwitchingMapsSwapsTheLevelsAndSavesEachTime) {
    SavedLevels(0) = {Saved("AddCoin", 2), Saved("Merge", 1), Saved("Income", 4)};
    SavedLevels(1) = {Saved("AddCoin", 0), Saved("Merge", 0), Saved("Income", 0)};
    manager->Init();
    ASSERT_EQ(IndexOf(2), 4);

    manager->SetMap(1);
    EXPECT_EQ(IndexOf(2), 0);
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, 1);

    manager->SetMap(0);
    EXPECT_EQ(IndexOf(2), 4);
    EXPECT_EQ(IndexOf(0), 2);
    // Init saves once and each of the two switches saves once: 1 + 2 = 3.
    EXPECT_EQ(SaveCount(), 3);
}

TEST_F(IncrementalManagerTest, AShorterSavedListLeavesTheOtherPropertiesWhereTheyWere) {
    SavedLevels(0) = {Saved("AddCoin", 1), Saved("Merge", 2), Saved("Income", 3)};
    // This list covers positions 0 and 1 only, so nothing overwrites Income's index of 3. A list
    // longer than the property list is treated differently: it makes the manager rebuild the map.
    SavedLevels(1) = {Saved("AddCoin", 0), Saved("Merge", 1)};
    manager->Init();

    manager->SetMap(1);

    EXPECT_EQ(IndexOf(0), 0);
    EXPECT_EQ(IndexOf(1), 1);
    EXPECT_EQ(IndexOf(2), 3) << "the income level of map 0 stays";
}

TEST_F(IncrementalManagerTest, SavedLevelsAreMatchedByPositionNotById) {
    // The ids are swapped on purpose: the 3 labelled Income lands on AddCoin because it stands
    // first. Reordering the remote list would therefore hand saved levels to other properties.
    SavedLevels(0) = {Saved("Income", 3), Saved("", 1), Saved("AddCoin", 2)};

    manager->Init();

    EXPECT_EQ(IndexOf(0), 3);
    EXPECT_EQ(IndexOf(1), 1);
    EXPECT_EQ(IndexOf(2), 2);
}

TEST_F(IncrementalManagerTest, AnUnknownPropertyIsAnErrorNamingIt) {
    EXPECT_EQ(manager->GetProperty("Nope"), nullptr);
    EXPECT_EQ(log.CountOf("[IncrementalManager] Property Not Found (Nope)"), 1);
    EXPECT_EQ(log.Lines().back().type, Platform::LogType::Error);

    // The addresses are compared, so the result must be the entry in the remote asset itself, and
    // a change made through it reaches that asset.
    EXPECT_EQ(manager->GetProperty("Merge"), &PropertyAt(1));
}

TEST_F(IncrementalManagerTest, TheListsAreReadThroughTheAssetsNotCopied) {
    EXPECT_EQ(&manager->m_IncrementalProperties(), &remote->m_IncrementalData.m_List);
    EXPECT_EQ(&manager->m_PlayerMapsData(), &player->m_Data.m_IncrementalData.m_Maps);

    // An accessor that had stored the active index earlier would still answer with the old one
    // here, not 2.
    player->m_Data = Korvel::Data::Local::GameData{};  // a load installs a new record
    player->m_Data.m_ActiveMapIndex = 2;
    EXPECT_EQ(&manager->m_PlayerMapsData(), &player->m_Data.m_IncrementalData.m_Maps);
    EXPECT_EQ(manager->m_ActiveMapIndex(), 2);
}

}  // namespace
