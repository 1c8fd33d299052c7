#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/RealWindowTest.h"

namespace {

using ::testing::Contains;

class RealWindowPlayTests : public RealWindowTest {
protected:
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const nlohmann::json& event : ReadJsonLines(DataDir() / "analytics.jsonl")) {
            names.push_back(event.value("event", ""));
        }
        return names;
    }

    // The saved level of one of the first map's upgrades.
    int SavedUpgradeLevel(const std::string& id) const {
        const nlohmann::json save = ReadJson(DataDir() / "data.json");
        for (const nlohmann::json& upgrade : save["m_IncrementalData"]["m_Maps"][0]["m_Data"]) {
            if (upgrade.value("m_Id", "") == id) {
                return upgrade.value("m_LevelIndex", -1);
            }
        }
        return -1;
    }
};

// Long enough for a press to show its advertisement on a slow machine.
constexpr std::chrono::seconds kPressAgainAfter{3};
// Enough for any first upgrade.
constexpr std::int64_t kSavedMoney = 1'000'000;

}  // namespace

TEST_F(RealWindowPlayTests, APlayerTakesTheRewardedAddCoinTurnsTheCameraAndClosesTheWindow) {
    RunningGame game = m_Game.Start(WindowArgs());
    ASSERT_NO_FATAL_FAILURE(AttachWindow(game));

    // A new game cannot pay for a coin yet: the card offers it for an advertisement, which loads
    // for a moment after the start; a press before then is answered with none, so it is pressed
    // again, now and then, until the advertisement shows.
    ASSERT_TRUE(PressUntil(
        "AddCoin",
        [](const ShownLayout& layout, int) { return layout.Find("AdSkip") != nullptr || layout.Find("AdClose") != nullptr; },
        kPressAgainAfter, "the rewarded advertisement"));
    // Close ends it once the reward is earned; an interstitial that the game may show right after
    // is closed the same way.
    ASSERT_TRUE(PressUntil(
        "AdClose",
        [](const ShownLayout& layout, int presses) {
            return presses > 0 && layout.Find("AdClose") == nullptr && layout.ShowsButton("AddCoin");
        },
        kPressAgainAfter, "the game after the advertisement"));
    const std::optional<ShownLayout> back = ShownLayout::Read(LayoutFile());
    ASSERT_TRUE(back && back->cameraYaw);

    // A drag across the empty middle of the play field turns the view around the platform.
    const glm::vec2 middle = glm::vec2(back->moment.window) * glm::vec2(0.5f, 0.55f);
    const glm::vec2 reach{static_cast<float>(back->moment.window.x) * 0.3f, 0.0f};
    ASSERT_TRUE(m_Window->Drag(middle - reach, middle + reach, 12));
    const double yaw = *back->cameraYaw;
    EXPECT_TRUE(WaitFor([yaw](const ShownLayout& layout) { return layout.cameraYaw && std::abs(*layout.cameraYaw - yaw) > 5.0; },
                        "the camera to turn"));

    const GameRun run = CloseWindow(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(AnalyticsEvents(), Contains("rw_unlock_add_coin"));
    EXPECT_EQ(SavedUpgradeLevel("AddCoin"), 1) << "the rewarded coin upgrade is in the save: " << ReadJson(DataDir() / "data.json").dump();
}

TEST_F(RealWindowPlayTests, AMouseClickBuysAnUpgradeAndTheSaveKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(PrepareSave([](nlohmann::json& save) { save["m_Currencies"]["m_Coin"]["m_Value"] = kSavedMoney; }));
    RunningGame game = m_Game.Start(WindowArgs());
    ASSERT_NO_FATAL_FAILURE(AttachWindow(game));

    ASSERT_TRUE(ClickWhenShown("Income"));

    EXPECT_TRUE(WaitFor(
        [](const ShownLayout& layout) {
            const ShownLayout::Element* level = layout.Find("IncomeLevel", "text");
            return level != nullptr && level->text == "LEVEL 2";
        },
        "the income card to show its next level"));

    const GameRun run = CloseWindow(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(AnalyticsEvents(), Contains("upgrade_Income"));
    EXPECT_EQ(SavedUpgradeLevel("Income"), 1);
    EXPECT_LT(ReadJson(DataDir() / "data.json")["m_Currencies"]["m_Coin"]["m_Value"].get<std::int64_t>(), kSavedMoney);
}
