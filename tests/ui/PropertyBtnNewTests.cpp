/*
 * Checks the upgrade button: which face it shows, what price it writes and what a click does. Most
 * tests set a balance, activate the object and call UpdateState, which compares the balance with
 * the next level's price and draws either the pay face or the rewarded one; the click tests then
 * go on from the face that was drawn. The button under test sells Income, property 2, whose next
 * level costs 120 and adds 2 at the start. Later groups cover the price by map, notation and start
 * over, and the states at the last level and at the cap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>

#include "data/GameSettings.h"
#include "data/PrestigeProgress.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/RecordingStep.h"
#include "platform/log/LogType.h"
#include "ui/DisplayNumbers.h"
#include "ui/PropertyButtonFixture.h"


namespace {

using PropertyBtnNewTest = EconomyTests::PropertyButtonTest;

// The price counts as covered at equality: 120 pays for 120, while 119 in the next test does not.
// The level text is the index plus one, so index 0 reads LEVEL 1.
TEST_F(PropertyBtnNewTest, ABalanceEqualToThePriceShowsThePayFace) {
    Money() = 120;
    object.SetActive(true);

    button->UpdateState();

    EXPECT_TRUE(PayFace());
    EXPECT_FALSE(RewardedFace());
    EXPECT_FALSE(button->IsRewardedFaceShown());
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Cost(), "$120");
    EXPECT_EQ(Value(), "+2");
    EXPECT_EQ(LevelText(), "LEVEL 1");
}

TEST_F(PropertyBtnNewTest, ABalanceBelowThePriceShowsTheRewardedFace) {
    Money() = 119;
    // Switched off first, so that the check below proves UpdateState turns it on again: the
    // rewarded face must stay clickable although the money is short.
    button->m_Btn->SetInteractable(false);
    object.SetActive(true);

    button->UpdateState();

    EXPECT_TRUE(RewardedFace());
    EXPECT_TRUE(button->IsRewardedFaceShown());
    EXPECT_FALSE(PayFace());
    EXPECT_TRUE(FreeBackground());
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Cost(), "$120");
}

// The free background and an offer's own value text belong to the rewarded face: they come and
// go with it as the money crosses the price either way.
TEST_F(PropertyBtnNewTest, TheFreeBackgroundAndTheRewardedValueShowOnlyWithTheRewardedFace) {
    Platform::Text& offer = Platform::GameObject::Create("Offer", &button->m_RewardedContainer->GetTransform())
                                .AddComponent<Platform::Text>();
    offer.m_Text = "X3";
    button->m_RewardedValueText = offer;
    object.SetActive(true);
    struct Case {
        std::int64_t money;
        bool rewarded;
    };
    // The order matters: the money crosses the price down and up again on one button, so a part
    // left over from the previous face would show. 119 and 120 are the two sides of the price.
    for (const Case c : {Case{0, true}, Case{1000, false}, Case{119, true}, Case{120, false}}) {
        SCOPED_TRACE(c.money);
        Money() = c.money;

        button->UpdateState();

        EXPECT_EQ(RewardedFace(), c.rewarded);
        EXPECT_EQ(FreeBackground(), c.rewarded);
        // Asked of the hierarchy, because the offer is a child of the rewarded container and goes
        // out of sight with it even if its own flag stays on.
        EXPECT_EQ(offer.GetGameObject().IsActiveInHierarchy(), c.rewarded);
        EXPECT_EQ(button->m_ValueText->GetGameObject().IsActiveSelf(), !c.rewarded) << "the next level's +2 makes way";
    }
}

// Here m_RewardedValueText is not set, so there is nothing for the value text to make way for, and
// hiding it would leave the rewarded face without its +2.
TEST_F(PropertyBtnNewTest, WithoutARewardedValueTheValueTextShowsOnBothFaces) {
    object.SetActive(true);
    for (const std::int64_t money : {0, 1000}) {
        Money() = money;
        button->UpdateState();
        EXPECT_TRUE(button->m_ValueText->GetGameObject().IsActiveSelf()) << money;
        EXPECT_EQ(Value(), "+2");
    }
}

// The till rings for a level bought with money only: not for a rewarded level, nor for a click
// at the last level, which buys nothing.
TEST_F(PropertyBtnNewTest, OnlyALevelBoughtWithMoneyPlaysThePurchaseFeedback) {
    std::vector<std::string> journal;
    Platform::GameObject& host = Platform::GameObject::Create("Purchase");
    auto& sale = host.AddComponent<Platform::FeedbackPlayer>();
    sale.m_Feedbacks.emplace_back(&host.AddComponent<TestSupport::RecordingStep>(journal, "sale"));
    button->m_PurchaseFeedbacks = &sale;
    Money() = 1'000'000;
    object.SetActive(true);
    button->UpdateState();

    button->OnClick();
    EXPECT_EQ(journal.size(), 1u);
    button->GrantRewarded();
    EXPECT_EQ(journal.size(), 1u);
    // The index jumps to the last of six levels with no redraw in between, so the click itself has
    // to find that nothing is left to sell.
    PropertyAt(2).m_CurrentValueIndex = 5;
    button->OnClick();
    EXPECT_EQ(journal.size(), 1u);
}

// No call to UpdateState here: the frame step alone must bring the new face.
TEST_F(PropertyBtnNewTest, TheButtonRefreshesEveryFrame) {
    Money() = 0;
    object.SetActive(true);
    Step();
    ASSERT_TRUE(RewardedFace());

    Money() = 500;
    Step();

    EXPECT_TRUE(PayFace());
    EXPECT_FALSE(RewardedFace());
}

struct MapPrice {
    const char* name;
    std::int32_t map;
    float mapMultiply;
    // The price as a plain number; the test puts it into the player's short form.
    std::int64_t shown;
};
void PrintTo(const MapPrice& price, std::ostream* out) { *out << price.name; }

class PropertyBtnNewPriceTest : public PropertyBtnNewTest, public ::testing::WithParamInterface<MapPrice> {};

// Income's next level has the base price 120.
const MapPrice kMapPrices[] = {
    {"MapZeroShowsTheBasePrice", 0, 5.0f, 120},
    {"MapOneShowsFiveTimes", 1, 5.0f, 600},
    {"MapTwoShowsTenTimes", 2, 5.0f, 1200},
    {"AZeroFactorCountsAsOne", 2, 0.0f, 120},
    // The shown price is the one the sale charges: 1.337 x 120, cut to a whole coin.
    {"AFractionalFactorShowsThePriceCharged", 1, 1.337f, 160},
    {"ANegativeFactorShowsTheBasePrice", 2, -5.0f, 120},
};

// The base price is multiplied by map index x m_MapMultiply: 2 x 5 x 120 = 1200. A product of zero
// or less counts as one, which is why map 0 keeps 120 and so does a factor of -5 on map 2. The
// fraction is dropped last: 1.337 x 120 = 160.44 shows as 160.
TEST_P(PropertyBtnNewPriceTest, TheCostTextIsTheNextPriceOnTheActiveMapInShortForm) {
    remote->m_Parameters.m_MapMultiply = GetParam().mapMultiply;
    manager->SetMap(GetParam().map);
    object.SetActive(true);

    button->UpdateState();

    EXPECT_EQ(Cost(), "$" + Korvel::UI::DisplayNumbers::Amount(static_cast<double>(GetParam().shown)));
}

INSTANTIATE_TEST_SUITE_P(Maps, PropertyBtnNewPriceTest, ::testing::ValuesIn(kMapPrices),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the written text itself, since the test above builds its expected text with the same
// formatter the game uses.
TEST_F(PropertyBtnNewTest, OnMapTwoTheCostReadsDollarOnePointTwoK) {
    manager->SetMap(2);
    object.SetActive(true);

    button->UpdateState();

    EXPECT_EQ(Cost(), "$1.2K");
}

// The settings' switch reaches the shown price at the next frame, with nothing else changed.
TEST_F(PropertyBtnNewTest, AnotherNotationRewritesThePriceAtOnce) {
    auto& settings = static_cast<Korvel::Data::GameSettings&>(
        engine.GetAssets().Add(std::make_unique<Korvel::Data::GameSettings>(), Korvel::Core::kAssetFolder));
    manager->SetMap(2);
    object.SetActive(true);
    Step();
    ASSERT_EQ(Cost(), "$1.2K");

    // Price, level, map and balance stay as they are, so a button that rewrote its text on a new
    // price alone would keep the old notation.
    settings.SetNotation(Korvel::Data::GameSettings::Notation::Scientific);
    Step();
    EXPECT_EQ(Cost(), "$1.2e3");
    settings.SetNotation(Korvel::Data::GameSettings::Notation::Short);
    Step();
    EXPECT_EQ(Cost(), "$1.2K");
}

TEST_F(PropertyBtnNewTest, APriceBeyondTheRangeStopsAtItsEnd) {
    // Entry 1 is the level on sale while the index is 0: a level's price stands in its own entry.
    // Half the range is about 4.61e18, and the factor of map 1 takes it past the largest 64-bit
    // value, 9.22e18. If it wrapped to a negative number, the level would look affordable and the
    // rewarded face would not show.
    PropertyAt(2).m_Values[1].m_Cost = std::numeric_limits<std::int64_t>::max() / 2;
    manager->SetMap(1);
    object.SetActive(true);

    button->UpdateState();

    EXPECT_EQ(Cost(), "$9.22e18");
    EXPECT_TRUE(RewardedFace());
}

// With no next level there is no price to compare, so the pay face stands but cannot be clicked,
// whatever the balance, and no advertisement is offered.
TEST_F(PropertyBtnNewTest, TheLastLevelReadsComingSoon) {
    Money() = 1'000'000;
    PropertyAt(2).m_CurrentValueIndex = 5;
    object.SetActive(true);

    button->UpdateState();

    EXPECT_EQ(Cost(), "COMING SOON");
    EXPECT_EQ(Value(), "");
    EXPECT_EQ(LevelText(), "LEVEL 6");
    EXPECT_TRUE(PayFace());
    EXPECT_FALSE(RewardedFace());
    EXPECT_FALSE(Interactable());
}

TEST_F(PropertyBtnNewTest, AtTheCapAnUnaffordableLevelOnlyHidesTheFreeBackground) {
    Money() = 0;
    object.SetActive(true);
    button->UpdateState();  // rewarded face and free background shown
    // The capped state is put together by hand: the flag, the disabled button and the text.
    // UpdateState must then leave the text, the faces and the disabled button alone.
    button->m_isMax = true;
    button->m_isInteractable = false;
    button->m_Btn->SetInteractable(false);
    button->m_CostText->m_Text = "MAX";

    button->UpdateState();

    EXPECT_FALSE(FreeBackground());
    EXPECT_TRUE(RewardedFace());
    EXPECT_FALSE(PayFace());
    EXPECT_EQ(Cost(), "MAX");
    EXPECT_FALSE(Interactable());
}

TEST_F(PropertyBtnNewTest, AtTheCapAnAffordableLevelKeepsTheFacesAndTheMaxText) {
    Money() = 0;
    object.SetActive(true);
    button->UpdateState();
    button->m_isMax = true;
    button->m_isInteractable = false;
    button->m_Btn->SetInteractable(false);
    button->m_CostText->m_Text = "MAX";
    // Well above 120, so without the cap the pay face and its price would come back here.
    Money() = 1000;

    button->UpdateState();

    EXPECT_TRUE(RewardedFace());
    EXPECT_EQ(Cost(), "MAX");
    EXPECT_FALSE(Interactable());
}

// The sale takes 1000 - 120 = 880, and the event carries the current level index plus one, 3 + 1 =
// 4. The new cost of 210 belongs to the level after the one just bought.
TEST_F(PropertyBtnNewTest, APaidClickChargesRaisesTheLevelAndSendsTheUpgradeEvent) {
    Money() = 1000;
    player->m_Data.m_CurrentLevelIndex = 3;
    object.SetActive(true);
    button->UpdateState();

    button->OnClick();

    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(Money(), 880);
    ASSERT_EQ(UpgradeEvents(), 1);
    const auto& call = analytics->Calls().back();
    EXPECT_EQ(call.name, "upgrade_Income");
    EXPECT_EQ(call.level, 4);
    EXPECT_EQ(LevelText(), "LEVEL 2") << "the button refreshes after the sale";
    EXPECT_EQ(Cost(), "$210");
}

TEST_F(PropertyBtnNewTest, ARewardedClickRaisesTheLevelWithoutChargingAndSendsNoUpgradeEvent) {
    Money() = 50;
    object.SetActive(true);
    // Needed before the click, which goes by the face last drawn: with 50 against 120 that is the
    // rewarded one.
    button->UpdateState();
    ASSERT_TRUE(button->IsRewardedFaceShown());

    button->OnClick();

    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(UpgradeEvents(), 0);
}

// After a start over the sale charges 16^0.5 = 4 times the table's 120. A button that showed and
// checked the table's price let a balance between the two through, and the level came for nothing.
class PropertyBtnNewStartOverTest : public PropertyBtnNewTest {
protected:
    PropertyBtnNewStartOverTest() {
        // The progress file has to be in the folder before LoadProgress reads it.
        auto& progress = Add<Korvel::Data::PrestigeProgress>();
        std::ofstream(folder / "prestige.json") << R"({"m_LifetimeEarnings":1e12,"m_Prestiges":1,"m_Multiplier":16.0})";
        progress.LoadProgress();
        remote->m_PrestigeData.m_PriceShare = 0.5f;
    }
};

TEST_F(PropertyBtnNewStartOverTest, TheButtonShowsThePriceTheSaleCharges) {
    object.SetActive(true);
    // Both balances are far above the table's 120, so a button that compared with the table would
    // show the pay face for 479 too.
    for (const std::int64_t money : {479, 480}) {
        SCOPED_TRACE(money);
        Money() = money;

        button->UpdateState();

        EXPECT_EQ(Cost(), "$480");
        EXPECT_EQ(PayFace(), money >= 480);
        EXPECT_EQ(button->IsRewardedFaceShown(), money < 480);
    }
}

TEST_F(PropertyBtnNewStartOverTest, AClickOnAPayFaceTheBalanceNoLongerCoversBuysNothing) {
    Money() = 480;
    object.SetActive(true);
    button->UpdateState();
    ASSERT_TRUE(PayFace());
    Money() = 479;  // spent elsewhere before the face was drawn again

    // The click follows the pay face but checks the balance anew. It must neither sell for 479 nor
    // turn into a free level.
    button->OnClick();

    EXPECT_EQ(IndexOf(2), 0);
    EXPECT_EQ(Money(), 479);
    EXPECT_EQ(UpgradeEvents(), 0);

    Money() = 480;
    button->OnClick();
    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(Money(), 0);
}

// The advertisement may end after the money has crossed the price: the level is still free.
TEST_F(PropertyBtnNewTest, ARewardedGrantIsFreeEvenWhenThePayFaceShows) {
    Money() = 1000;
    object.SetActive(true);
    button->UpdateState();
    ASSERT_FALSE(button->IsRewardedFaceShown());

    button->GrantRewarded();

    EXPECT_EQ(IndexOf(2), 1);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(UpgradeEvents(), 0);
}

// The marker text would be gone if UpdateState wrote anything to the cost before it gave up on the
// id.
TEST_F(PropertyBtnNewTest, AnUnknownPropertyIsLoggedAndLeavesTheButtonAsItIs) {
    button->m_PropertyId = "Speed";
    button->m_CostText->m_Text = "authored";
    object.SetActive(true);

    button->UpdateState();

    EXPECT_TRUE(log.Contains("Property Not Found (Speed)"));
    EXPECT_EQ(Cost(), "authored");
}

}  // namespace
