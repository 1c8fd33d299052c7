#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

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

    SetSavedLevel(0, 2, 11);  // the gates of map 0 all bought: a step for the last level
    Run(1.0f);
    EXPECT_EQ(screen->m_MasteryTxt->m_Text, "MASTERY +5%");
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

INSTANTIATE_TEST_SUITE_P(Bonuses, MasteryTextTest,
                         ::testing::Values(TextCase{"None", 1.0, ""}, TextCase{"BelowAPercent", 1.004, ""},
                                           TextCase{"Steps", 1.15, "MASTERY +15%"}, TextCase{"Doubled", 2.0, "MASTERY +100%"},
                                           TextCase{"Thousands", 13.0, "MASTERY +1.2K%"},
                                           TextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ""}),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace UiTests
