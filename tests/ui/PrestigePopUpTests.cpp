#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <ostream>
#include <string>

#include "data/PrestigeProgress.h"
#include "flow/FlowFixture.h"
#include "flow/PrestigeStartOver.h"
#include "scenes/ui/UISceneParts.h"
#include "support/EngineFixture.h"
#include "ui/PrestigePopUp.h"

namespace UiTests {
namespace {

using Korvel::UI::PrestigePopUp;

// In play with lifetime earnings past the authored unlock, under the start over's card as the
// game builds it; map 1's add-coin at its last level is worth one mastery step.
class PrestigePopUpTest : public FlowTests::FlowTest {
protected:
    PrestigePopUpTest() {
        auto& progress = AddAsset<Korvel::Data::PrestigeProgress>("PrestigeProgress");
        std::ofstream(folder / "prestige.json") << R"({"m_LifetimeEarnings":4e10,"m_Prestiges":0,"m_Multiplier":1.0})";
        progress.LoadProgress();
        StartGameAndPlay();
        player->m_Data.m_IncrementalData.m_Maps[0].m_Data[0].m_LevelIndex = 2;  // the last of three
        Content::UIScene::BuildPrestige();
        card = PrestigePopUp::Instance();
        Step();
    }

    static std::string Of(const Platform::Ref<Platform::Text>& text) { return text->m_Text; }
    bool Shown(const Platform::Ref<Platform::GameObject>& object) const { return object->IsActiveSelf(); }

    PrestigePopUp* card = nullptr;
};

// Before: what the player has (the multiplier and the mastery, which starts again too) against
// what they would have; after: the same figures as before and now, and no second start over.
TEST_F(PrestigePopUpTest, TheCardSetsNowAgainstAfterAndThenBeforeAgainstNow) {
    ASSERT_TRUE(Shown(card->m_OfferButton)) << "the offer stands";
    const std::string offered = PrestigePopUp::Times(Korvel::Flow::PrestigeStartOver::Offered());

    card->Show();
    Step();
    EXPECT_TRUE(card->IsShown());
    EXPECT_FALSE(Shown(card->m_OfferButton)) << "the card stands in its place";
    EXPECT_EQ(Of(card->m_TitleText), PrestigePopUp::kOfferTitle);
    EXPECT_EQ(Of(card->m_WhatText), PrestigePopUp::kOfferWhat);
    EXPECT_EQ(Of(card->m_CurrentCaption) + " " + Of(card->m_CurrentText) + " " + Of(card->m_CurrentNote), "NOW x1.00 MASTERY +5%");
    EXPECT_EQ(Of(card->m_OfferedCaption) + " " + Of(card->m_OfferedText), "AFTER " + offered);

    card->OnClickAccept();
    EXPECT_EQ(Of(card->m_TitleText), PrestigePopUp::kDoneTitle);
    EXPECT_EQ(Of(card->m_CurrentCaption) + " " + Of(card->m_CurrentText) + " " + Of(card->m_CurrentNote), "BEFORE x1.00 MASTERY +5%");
    EXPECT_EQ(Of(card->m_OfferedCaption) + " " + Of(card->m_OfferedText), "NOW " + offered);
    EXPECT_NE(Of(card->m_WhatText).find("pays " + offered), std::string::npos) << Of(card->m_WhatText);
    EXPECT_FALSE(Shown(card->m_AcceptButton));
    EXPECT_TRUE(card->IsShown()) << "the card stays to say so";

    card->OnClickClose();
    EXPECT_FALSE(card->IsShown());
    Step();
    EXPECT_FALSE(Shown(card->m_OfferButton)) << "the same lifetime is worth no second start over";
}

struct TimesCase {
    const char* name;
    double multiplier;
    const char* text;
};

void PrintTo(const TimesCase& c, std::ostream* os) { *os << c.name; }

// Amounts follow the player's notation, which the engine's settings hold.
class PrestigeTimesTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(PrestigeTimesTest, AMultiplierReadsWithTwoDecimalsThenAsTheGameWritesAmounts) {
    EXPECT_EQ(PrestigePopUp::Times(GetParam().multiplier), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, PrestigeTimesTest,
                         ::testing::Values(TimesCase{"None", 1.0, "x1.00"}, TimesCase{"Rounded", 3.236, "x3.24"},
                                           TimesCase{"JustBelowAHundred", 99.5, "x99.50"}, TimesCase{"Hundreds", 250.0, "x250"},
                                           TimesCase{"Thousands", 1500.0, "x1.5K"}),
                         [](const ::testing::TestParamInfo<TimesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UiTests
