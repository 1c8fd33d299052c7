/*
 * Checks how the game manager turns the authored level order and the loop start into a long list
 * of scene names, and which name it gives for an index. Most tests build a list from four short
 * names and compare its size and entries, then ask for indices inside, past and before it. No
 * frames are stepped: the list is registered by a direct call, so the results depend on the tuning
 * asset and player data alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"

namespace FlowTests {
namespace {

class LevelListTest : public FlowTest {
protected:
    // Writes the tuning first, because RegisterLevels reads it at the time of the call. Later
    // changes to the tuning do not reach the returned manager's list.
    GameManager& BuildLevels(std::vector<std::string> origins, std::int32_t loopStart) {
        remote->m_LevelOrderData.m_LevelList = std::move(origins);
        remote->m_Parameters.m_StartLoopLevel = loopStart;
        GameManager& manager = Platform::GameObject::Create("GameManager").AddComponent<GameManager>();
        manager.RegisterLevels();
        return manager;
    }
    const std::vector<std::string> kOrigins{"A", "B", "C", "D"};
};

TEST_F(LevelListTest, LoopStartThreeListsTheOrderThenAHundredTimesItsTail) {
    GameManager& manager = BuildLevels(kOrigins, 3);

    // Four levels, then 100 rounds of the two from the third on: 4 + 100 * 2 = 204.
    ASSERT_EQ(manager.m_Levels.size(), 204u);
    EXPECT_EQ(std::vector<std::string>(manager.m_Levels.begin(), manager.m_Levels.begin() + 4), kOrigins);
    for (std::size_t index = 4; index < 204; ++index) {
        // The repeated part starts at index 4, an even number, with "C", so even indices are "C"
        // and odd ones "D".
        EXPECT_EQ(manager.m_Levels[index], index % 2 == 0 ? "C" : "D") << "index " << index;
    }
    EXPECT_EQ(manager.GetLevel(4), "C");
    EXPECT_EQ(manager.GetLevel(5), "D");
    EXPECT_EQ(manager.GetLevel(203), "D");
}

TEST_F(LevelListTest, LoopStartOnePlaysTheWholeOrderAHundredAndOneTimes) {
    GameManager& manager = BuildLevels(kOrigins, 1);

    ASSERT_EQ(manager.m_Levels.size(), 4u * 101u);
    for (std::size_t index = 0; index < manager.m_Levels.size(); ++index) {
        EXPECT_EQ(manager.m_Levels[index], kOrigins[index % 4]) << "index " << index;
    }
}

TEST_F(LevelListTest, LoopStartPastTheOrderListsEachLevelOnce) {
    // With four levels a loop start of 5 or more leaves no tail to repeat.
    for (std::int32_t loopStart : {5, 9}) {
        EXPECT_EQ(BuildLevels(kOrigins, loopStart).m_Levels, kOrigins) << "loop start " << loopStart;
    }
}

TEST_F(LevelListTest, PastTheEndOfTheListTheLoopingPartGoesOnRepeating) {
    struct Case {
        std::int32_t loopStart;
        std::int32_t index;
        const char* level;
    };
    // Loop start 3: the list ends on its 100th C, D; the next levels are C, D again.
    // Loop start past the order: the whole order comes round again.
    for (const Case& c : {Case{3, 204, "C"}, Case{3, 205, "D"}, Case{3, 100001, "D"}, Case{1, 404, "A"}, Case{1, 407, "D"},
                          Case{5, 4, "A"}, Case{5, 6, "C"}, Case{5, 9, "B"}}) {
        // Past the end the index is counted on within the repeating part. For loop start 3, index
        // 100001 is 99997 places after the first four; that is odd, so it gives "D". For loop
        // start 5 the whole order repeats, and index 9 gives 9 % 4 = 1, which is "B".
        EXPECT_EQ(BuildLevels(kOrigins, c.loopStart).GetLevel(c.index), c.level)
            << "loop start " << c.loopStart << ", index " << c.index;
    }
    EXPECT_FALSE(log.Contains("out of range"));
}

TEST_F(LevelListTest, ANegativeIndexPlaysTheFirstLevelWithAWarning) {
    GameManager& manager = BuildLevels(kOrigins, 3);

    EXPECT_EQ(manager.GetLevel(-1), "A");
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal. Its warning names another index, so the count below stays at 1.
    EXPECT_EQ(manager.GetLevel(-2147483647 - 1), "A");
    EXPECT_EQ(log.CountOf("[GameManager] level index -1 is before the first level"), 1);
}

TEST_F(LevelListTest, AnEmptyOrderHasNoLevelSceneAndSaysWhereToListThem) {
    GameManager& manager = BuildLevels({}, 3);

    EXPECT_TRUE(manager.m_Levels.empty());
    EXPECT_EQ(manager.GetLevel(0), "");
    EXPECT_EQ(manager.GetLevel(7), "");
    EXPECT_TRUE(log.Contains("[GameManager] the level order is empty"));
    EXPECT_TRUE(log.Contains("m_LevelOrderData.m_LevelList"));
}

TEST_F(LevelListTest, ALoopStartBelowOneLoopsTheWholeOrderInsteadOfReadingBeforeIt) {
    // The loop start counts from one, so 0 would point before the first level. It is treated like
    // 1, which gives the 404 entries below.
    GameManager& manager = BuildLevels(kOrigins, 0);

    ASSERT_EQ(manager.m_Levels.size(), 4u * 101u);
    EXPECT_EQ(manager.m_Levels[4], "A");
    EXPECT_TRUE(log.Contains("m_StartLoopLevel is 0"));
}

TEST_F(LevelListTest, TheListIsBuiltFromTheOrderOfItsMomentAndIsNotChangedLater) {
    GameManager& manager = BuildLevels({"A", "B"}, 1);
    // Called with an argument, this replaces the order in the tuning asset; the list already built
    // keeps its own copies of the names.
    manager.m_OriginLevels({"X"});

    EXPECT_EQ(remote->m_LevelOrderData.m_LevelList, std::vector<std::string>{"X"});
    EXPECT_EQ(manager.GetLevel(1), "B");
}

TEST_F(LevelListTest, TheCurrentLevelIsTheSavedIndexsLevel) {
    GameManager& manager = BuildLevels(kOrigins, 3);
    player->m_Data.m_CurrentLevelIndex = 5;

    // The accessor without an argument reads the index in the player data, and the one with an
    // argument writes it. Index 5 is the second entry of the repeated "C", "D" and gives "D".
    EXPECT_EQ(GameManager::m_CurrentLevelIndex(), 5);
    EXPECT_EQ(manager.GetCurrentLevel(), "D");
    GameManager::m_CurrentLevelIndex(2);
    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, 2);
    EXPECT_EQ(manager.GetCurrentLevel(), "C");
}

}  // namespace
}  // namespace FlowTests
