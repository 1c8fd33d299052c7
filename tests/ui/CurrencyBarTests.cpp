/*
 * Runs the money counter frame by frame and compares its text with the player's money. While
 * updating, the number covers a fixed share of the remaining way each frame; without auto update,
 * the exact amount is written on activation and stays. Tests set the money and the bar's options
 * before they activate the object, because activation shows the first amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "platform/ui/Text.h"
#include "ui/CurrencyBar.h"
#include "UiFixture.h"

using Korvel::Data::PlayerDataType;
using Korvel::UI::CurrencyBar;
using Platform::GameObject;

namespace {

// At 60 frames a second a speed of 6 covers a tenth of the remaining way each frame.
class CurrencyBarTest : public UiTests::UiTest {
protected:
    static constexpr float kSpeed = 6.0f;

    CurrencyBarTest() {
        // Each test switches the object on itself, once its own money and options are set.
        object.SetActive(false);
        text = &GameObject::Create("CurrencyText", &object.GetTransform()).AddComponent<Platform::Text>();
        bar = &object.AddComponent<CurrencyBar>();
        bar->m_CurrencyText = text;
        bar->m_IncreaseSpeed = kSpeed;
    }

    std::int64_t& Money() { return player.m_Data.m_Currencies.m_Coin.m_Value; }
    // stoll stops at the first character that cannot belong to a whole number, so "1.5K" would
    // read as 1. The tests that use this keep the money at 100 or less, where the text has no
    // suffix.
    std::int64_t Shown() const { return std::stoll(text->m_Text); }

    // The shown numbers of that many frames.
    std::vector<std::int64_t> Run(int frames) {
        std::vector<std::int64_t> shown;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            shown.push_back(Shown());
        }
        return shown;
    }

    // Members are initialised in the order of declaration and before the constructor body, so the
    // player data and the object both exist by the time the body uses the object.
    Korvel::Data::PlayerData& player = AddPlayerData();
    GameObject& object = GameObject::Create("CurrencyBar");
    Platform::Text* text = nullptr;
    CurrencyBar* bar = nullptr;
};

TEST_F(CurrencyBarTest, ARisingCounterGrowsToTheMoneyAndStaysThere) {
    Money() = 100;
    object.SetActive(true);

    const std::vector<std::int64_t> shown = Run(200);

    for (std::size_t frame = 1; frame < shown.size(); ++frame) {
        ASSERT_GE(shown[frame], shown[frame - 1]) << "frame " << frame;
        ASSERT_LE(shown[frame], 100) << "frame " << frame;
    }
    EXPECT_LT(shown.front(), 100);
    // 101 x (1 - 0.9^n) passes 100 at the 44th frame.
    EXPECT_EQ(shown[42], 99);
    // The frame before gives 101 x (1 - 0.9^43) = 99.91, cut to 99; this one gives 100.02, cut to
    // 100. Aiming one above the money is what lets the counter arrive, since a number that only
    // approaches 100 would go on being cut to 99.
    EXPECT_EQ(shown[43], 100);
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(CurrencyBarTest, AFallingCounterSettlesFromAboveAndShowsTheMoneyOnceBelowOneMore) {
    Money() = 100;
    bar->m_AutoUpdate = false;
    object.SetActive(true);
    ASSERT_EQ(text->m_Text, "100");
    // Activation has put the counter at exactly 100. Starting the update only now makes the fall
    // begin from a known number.
    bar->StartUpdate();
    Money() = 40;

    const std::vector<std::int64_t> shown = Run(200);

    for (std::size_t frame = 1; frame < shown.size(); ++frame) {
        ASSERT_LE(shown[frame], shown[frame - 1]) << "frame " << frame;
        ASSERT_GE(shown[frame], 40) << "frame " << frame;
    }
    // 40 + 60 x 0.9^n drops below 41 at the 39th frame.
    EXPECT_EQ(shown[37], 41);
    // 40 + 60 x 0.9^38 = 41.09 still shows 41, and one frame later 40.99 is cut to 40.
    EXPECT_EQ(shown[38], 40);
    EXPECT_EQ(shown.back(), 40);
}

TEST_F(CurrencyBarTest, WithoutAutoUpdateTheExactMoneyShowsOnActivationAndStays) {
    Money() = 1500;
    bar->m_AutoUpdate = false;
    object.SetActive(true);
    EXPECT_EQ(text->m_Text, "1.5K");

    Money() = 90'000;
    Step(30);

    EXPECT_EQ(text->m_Text, "1.5K");
}

TEST_F(CurrencyBarTest, StopUpdateFreezesTheCounter) {
    Money() = 100;
    object.SetActive(true);
    // After ten frames the counter is at 101 x (1 - 0.9^10) = 65.8, far from 100, so a counter
    // that kept running would change the text.
    Step(10);
    const std::string frozen = text->m_Text;

    bar->StopUpdate();
    Step(60);

    EXPECT_EQ(text->m_Text, frozen);
}

TEST_F(CurrencyBarTest, TheRunMoneyShowsWhenAskedFor) {
    Money() = 100;
    // The two amounts differ, so the text tells which of them was read.
    player.m_Data.m_InGameCurrencies.m_Coin.m_Value = 7;
    bar->m_DataType = PlayerDataType::TempData;
    bar->m_AutoUpdate = false;

    object.SetActive(true);

    EXPECT_EQ(text->m_Text, "7");
}

TEST_F(CurrencyBarTest, MoneyAtTheTopOfTheRangeShowsWithoutOverflow) {
    // One more than this no longer fits 64 bits. The amount 9223372036854775807 reads as 9.22e18
    // in three digits.
    Money() = INT64_MAX;
    bar->m_AutoUpdate = false;

    object.SetActive(true);

    EXPECT_EQ(text->m_Text, "9.22e18");
}

TEST_F(CurrencyBarTest, GoingInactiveResetsTheShowFeedback) {
    UiTests::RecordedFeedback feedback = MakeFeedback("CurrencyBar.Show");
    bar->m_ShowFeedback = feedback.player;
    object.SetActive(true);

    object.SetActive(false);

    EXPECT_EQ(feedback.Resets(), 1);
}

}  // namespace
