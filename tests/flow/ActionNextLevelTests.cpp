#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FlowFixture.h"

namespace FlowTests {
namespace {

using NextLevelTest = FlowTest;

std::int32_t SavedLevelIndex(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in).at("m_CurrentLevelIndex").get<std::int32_t>();
}

TEST_F(NextLevelTest, TheNextLevelRaisesTheIndexByOneAndWritesTheSaveFileOneFrameLater) {
    player->m_Data.m_CurrentLevelIndex = 3;
    player->SaveData();
    int savesAtStart = -1;
    std::int32_t indexAtStart = -1;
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

}  // namespace
}  // namespace FlowTests
