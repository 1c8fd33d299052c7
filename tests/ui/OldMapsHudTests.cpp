#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "platform/ui/RectTransform.h"
#include "support/TrackScreenFixture.h"
#include "ui/HudBinding.h"

namespace UiTests {
namespace {

using Korvel::UI::HudBinding;

// Map 1 shown, map 0 behind it; a coin costs 10 on map 0.
class OldMapsHudTest : public TestSupport::TrackScreenTest {
protected:
    OldMapsHudTest() {
        Tuning().m_MaxCoinsInMaps = {80, 80, 80};
        player->m_Data.m_ActiveMapIndex = 1;
        player->m_Data.m_LastMapIndex = 1;
    }
    bool BadgeBack() const { return screen->m_PrevMapBadge->IsActiveSelf(); }
    bool BadgeOn() const { return screen->m_NextMapBadge->IsActiveSelf(); }
};

// The badge follows the balance within a second, and only the way to the map that has it.
TEST_F(OldMapsHudTest, TheWayBackShowsABadgeWhileTheMapBehindHasSomethingThePlayerCanBuy) {
    screen->m_PrevMapBadge->SetActive(false);
    screen->m_NextMapBadge->SetActive(false);
    Money() = 10;
    Begin();
    Run(1.1f);
    EXPECT_TRUE(BadgeBack());
    EXPECT_FALSE(BadgeOn());

    Money() = 9;
    Run(1.0f);
    EXPECT_FALSE(BadgeBack());
}

TEST_F(OldMapsHudTest, TheHudShowsWhatTheOldMapsAddToAllIncome) {
    Begin();
    Run(1.1f);
    EXPECT_EQ(screen->m_MasteryTxt->m_Text, "") << "nothing yet";

    EXPECT_FALSE(screen->m_MasteryPill->IsActiveSelf()) << "no empty pill";

    SetSavedLevel(0, 2, 11);  // the gates of map 0 all bought: a step for the last level
    Run(1.0f);
    EXPECT_EQ(screen->m_MasteryTxt->m_Text, "MASTERY +5%");
    EXPECT_TRUE(screen->m_MasteryPill->IsActiveSelf());
}

glm::vec2 PlaceOf(const Platform::GameObject& object) {
    return object.GetComponent<Platform::RectTransform>()->GetAnchoredPosition();
}

// With maps 0 and 1 unlocked the pill is the third line of the rates, where map 2's label will
// come; once map 2 is unlocked it moves down under it.
TEST_F(OldMapsHudTest, TheMasteryPillIsTheLineUnderTheLastShownRate) {
    SetSavedLevel(0, 2, 11);
    Begin();
    Run(1.1f);
    const auto& labels = screen->m_CoinSecList;
    ASSERT_TRUE(labels[1]->GetGameObject().IsActiveSelf());
    ASSERT_FALSE(labels[2]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(PlaceOf(*screen->m_MasteryPill), PlaceOf(labels[2]->GetGameObject()));

    labels[2]->GetGameObject().SetActive(true);
    Run(1.0f);
    const glm::vec2 step = PlaceOf(labels[2]->GetGameObject()) - PlaceOf(labels[1]->GetGameObject());
    EXPECT_EQ(PlaceOf(*screen->m_MasteryPill), PlaceOf(labels[2]->GetGameObject()) + step);
}

// A start over takes the level's maps away and brings back a new game's: the rates of maps no
// longer unlocked must not stay on the HUD with the old game's figures.
TEST_F(OldMapsHudTest, WhenTheMapsGoTheirRatesGoAndOnlyTheUnlockedOnesComeBack) {
    Begin();
    Run(0.5f);
    ASSERT_TRUE(screen->m_CoinSecList[1]->GetGameObject().IsActiveSelf());

    mapManager->GetGameObject().SetActive(false);
    for (const auto& label : screen->m_CoinSecList) {
        EXPECT_FALSE(label->GetGameObject().IsActiveSelf());
    }
    player->m_Data.m_ActiveMapIndex = 0;
    player->m_Data.m_LastMapIndex = 0;
    mapManager->GetGameObject().SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(screen->m_CoinSecList[0]->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(screen->m_CoinSecList[1]->GetGameObject().IsActiveSelf());
}

struct TextCase {
    const char* name;
    double bonus;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class MasteryTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MasteryTextTest, TheBonusReadsAsAWholePercentAndNothingBelowOne) {
    EXPECT_EQ(HudBinding::MasteryText(GetParam().bonus), GetParam().text);
}

class LifetimeTextTest : public ::testing::TestWithParam<TextCase> {};

// The multiplier reads as the start over's card writes it (the numbers are the card's to test).
TEST_P(LifetimeTextTest, TheMultiplierShowsOnceItIsAboveOne) {
    EXPECT_EQ(HudBinding::LifetimeText(GetParam().bonus), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, LifetimeTextTest,
                         ::testing::Values(TextCase{"None", 1.0, ""}, TextCase{"Started", 2.5157, "LIFETIME x2.52"},
                                           TextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Bonuses, MasteryTextTest,
                         ::testing::Values(TextCase{"None", 1.0, ""}, TextCase{"BelowAPercent", 1.004, ""},
                                           TextCase{"Steps", 1.15, "MASTERY +15%"}, TextCase{"Doubled", 2.0, "MASTERY +100%"},
                                           TextCase{"Thousands", 13.0, "MASTERY +1.2K%"},
                                           TextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UiTests
