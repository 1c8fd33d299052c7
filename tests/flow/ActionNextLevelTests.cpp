/*
 * Follows the move to the next level through the running loop: the index in memory rises in the
 * frame of the start event, and the save file follows one frame later. A second test calls the
 * index calculation alone at its limits.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "FlowFixture.h"
#include "data/SaveRecordCheck.h"

namespace FlowTests {
namespace {

using NextLevelTest = FlowTest;

// Reads the file on disk and not the player in memory, so the two can be told apart. A missing
// file or key throws and fails the test.
std::int32_t SavedLevelIndex(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in).at("m_CurrentLevelIndex").get<std::int32_t>();
}

TEST_F(NextLevelTest, TheNextLevelRaisesTheIndexByOneAndWritesTheSaveFileOneFrameLater) {
    player->m_Data.m_CurrentLevelIndex = 3;
    // Puts index 3 on disk first, so the file has an old value to show until the new save.
    player->SaveData();
    int savesAtStart = -1;
    std::int32_t indexAtStart = -1;
    // Runs inside the announcement and so catches the index before the state's action raises it;
    // checked after the frame, it would already be 4.
    onEvent = [&](const Event& event) {
        if (event.name == "NextLevelStart") {
            savesAtStart = SavesLogged();
            indexAtStart = player->m_Data.m_CurrentLevelIndex;
        }
    };
    StartGameAndPlay();
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));
    Manager().NextLevel();
    ASSERT_TRUE(StepUntilEvent("NextLevelStart"));

    EXPECT_EQ(indexAtStart, 3);
    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, 4);
    EXPECT_EQ(SavesLogged(), savesAtStart);
    EXPECT_EQ(SavedLevelIndex(folder / "data.json"), 3);

    Step();
    EXPECT_EQ(Find("NextLevelEnd")->frame, Find("NextLevelStart")->frame + 1);
    EXPECT_EQ(SavesLogged(), savesAtStart + 1);
    EXPECT_EQ(SavedLevelIndex(folder / "data.json"), 4);
}

// The last level index of a save is played again and again; an index past it, which no save
// holds, stays where it is rather than wrap round.
TEST(NextLevelIndexTest, CountsUpToTheSavesLastLevelIndexAndStaysThere) {
    // Below the limit the result is one higher, at the limit it stays. The largest 32-bit value is
    // included because adding one to it would overflow.
    constexpr std::int32_t last = Korvel::Data::SaveRecordCheck::kMostLevelIndex;
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 1}, {last - 1, last}, {last, last}, {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}};
    for (const auto& [index, next] : cases) {
        EXPECT_EQ(Korvel::Flow::GameManager::NextLevelIndex(index), next) << index;
    }
}

}  // namespace
}  // namespace FlowTests
