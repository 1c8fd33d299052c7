/*
 * Checks both answers to a boost offer, for the three offers alike. The fixture starts the game,
 * hides the boost's button and opens the offer, which holds the screen's pop-up timer at a
 * multiplier of 0. Either answer closes the offer and sets the multiplier back to 1; declining
 * brings the button back and leaves the boost off, accepting switches it on once the advertisement
 * has finished.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

using Korvel::Track::PlatformController;
using Korvel::UI::GameScreen;

// The three boost offers of the game screen, in showing order, with the boost each one sells.
struct OfferCase {
    const char* name;
    std::size_t popUp;
    // Pointers to members, so that one test body reaches the button through the screen and the
    // flag through the track, whichever boost the case names.
    Platform::Ref<Korvel::UI::CoreButton> GameScreen::*button;
    bool PlatformController::*flag;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferTest : public TestSupport::TrackScreenTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    OfferTest() {
        Begin();
        Step(1);
        (screen->*GetParam().button)->GetGameObject().SetActive(false);  // pressed, or cooling down
        Offer().ShowUnlock();
    }

    Korvel::UI::PopUpScript& Offer() { return *screen->m_PopUpScripts.at(GetParam().popUp); }
    bool ButtonShown() const { return ObjectShown(screen->*GetParam().button); }
};

TEST_P(OfferTest, AnOpenOfferStopsThePopUpTimerAndDecliningShowsTheBoostsButtonAtOnce) {
    EXPECT_TRUE(Offer().m_Container->IsActiveSelf());
    EXPECT_EQ(screen->m_TimeMultiplier, 0.0f);

    Offer().OnClickNo();

    EXPECT_FALSE(Offer().m_Container->IsActiveSelf());
    EXPECT_EQ(screen->m_TimeMultiplier, 1.0f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Track().*GetParam().flag);
}

TEST_P(OfferTest, AcceptingRequestsTheBoostOnTheShownMap) {
    // Has to be set before the click: the boost's flag is read as soon as OnClickYes returns.
    network->SetRewarded(Rewarded::Finish);

    Offer().OnClickYes();

    EXPECT_FALSE(Offer().m_Container->IsActiveSelf());
    EXPECT_EQ(screen->m_TimeMultiplier, 1.0f);
    EXPECT_TRUE(Track().*GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferTest,
                         ::testing::Values(OfferCase{"SpeedBoost", 0, &GameScreen::m_SpeedBoostBtn, &PlatformController::m_SpeedBoost},
                                           OfferCase{"IncomeBoost", 1, &GameScreen::m_IncomeBoostBtn, &PlatformController::m_IncomeBoost},
                                           OfferCase{"SpecialCoin", 2, &GameScreen::m_AddSpecialCoinBtn,
                                                     &PlatformController::m_SpecialCoinBoost}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrackTests
