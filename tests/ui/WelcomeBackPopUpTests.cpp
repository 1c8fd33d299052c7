/*
 * Checks a pop-up that reports earnings from a time away and can pay them a second time for a
 * watched advertisement. The fixture builds its texts under an inactive body, sets the balance and
 * calls Show, so tests begin with it open. They then press one of its buttons and compare the
 * balance and whether it is still shown.
 */
#include <gtest/gtest.h>

#include "support/TrackFixture.h"
#include "ui/WelcomeBackPopUp.h"

using Korvel::UI::WelcomeBackPopUp;

namespace {

// The pop-up over the game of TrackTest, showing a time away already paid.
class WelcomeBackPopUpTest : public TestSupport::TrackTest {
protected:
    WelcomeBackPopUpTest() {
        Platform::GameObject& holder = Platform::GameObject::Create("WelcomeBack");
        popUp = &holder.AddComponent<WelcomeBackPopUp>();
        Platform::GameObject& body = Platform::GameObject::Create("WelcomeBackShade", &holder.GetTransform());
        popUp->m_Container = body;
        popUp->m_TimeText = &Platform::GameObject::Create("Time", &body.GetTransform()).AddComponent<Platform::Text>();
        popUp->m_AmountText = &Platform::GameObject::Create("Amount", &body.GetTransform()).AddComponent<Platform::Text>();
        body.SetActive(false);
        // Set before Show, so a payment made by Show itself would move the balance off 1000.
        Money() = 1000;
        // 3900 s is 65 minutes, which the text gives as 1 h 05 min; 2500 appears as +$2.5K.
        popUp->Show(3900.0, 2500);
    }

    std::int64_t& Money() { return player->m_Data.m_Currencies.m_Coin.m_Value; }

    WelcomeBackPopUp* popUp = nullptr;
};

TEST_F(WelcomeBackPopUpTest, ShowsTheTimeAndTheAmountAndCollectOnlyCloses) {
    EXPECT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->m_TimeText->m_Text, "You were away 1 h 05 min");
    EXPECT_EQ(popUp->m_AmountText->m_Text, "+$2.5K");

    popUp->OnClickCollect();

    EXPECT_FALSE(popUp->IsShown());
    EXPECT_EQ(Money(), 1000) << "the pay was the player's before the pop-up showed";
}

TEST_F(WelcomeBackPopUpTest, AWatchedAdvertisementPaysTheAmountOnceMore) {
    network->SetRewarded(Rewarded::Finish);

    popUp->OnClickDouble();

    // The starting 1000 plus the 2500 handed to Show.
    EXPECT_EQ(Money(), 3500);
    EXPECT_FALSE(popUp->IsShown());
    // The service keeps the last success callback: a later advertisement without one of its
    // own must not pay the doubling again.
    ads->ShowRewarded();
    EXPECT_EQ(Money(), 3500);
}

TEST_F(WelcomeBackPopUpTest, ASkippedAdvertisementPaysNothingMoreAndLeavesThePopUpOpen) {
    network->SetRewarded(Rewarded::Skip);

    popUp->OnClickDouble();

    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(popUp->IsShown());
    // The amount stays on offer, so a skipped advertisement does not use up the doubling.
    EXPECT_EQ(popUp->DoubleLeft(), 2500);
}

}  // namespace
