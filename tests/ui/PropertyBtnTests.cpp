/*
 * Drives an "Income" upgrade button through its paid and its rewarded face and checks money,
 * level, labels and analytics after the clicks. The fixture installs an event recorder and a
 * simulated ad network as the services in use and keeps a raw pointer to both, so that a test can
 * choose how the next advertisement ends and read the events sent. A test calls Show with an
 * amount of money, which activates the button and runs a frame, and then clicks. Expected figures
 * rest on a first price of 120 and a second of 210.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "economy/EconomyFixture.h"
#include "platform/object/GameObject.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "ui/PropertyBtn.h"
#include "ui/PropertyButtonFixture.h"

namespace EconomyTests {
namespace {

using Mode = Platform::SimulatedAdNetwork::RewardedMode;

// The economy of EconomyTest with an older "Income" button (next level 120, giving 2), the ads
// manager on the simulated network and analytics going to a recorder. The button is built
// inactive so that each test sets the money before the first refresh.
class PropertyBtnTest : public EconomyTest {
protected:
    PropertyBtnTest() {
        auto& settings = static_cast<Korvel::Ads::AdsSettings&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Ads::AdsSettings>(), Korvel::Core::kAssetFolder));
        settings.m_AppKey = "5a1f0c3e7";
        // The raw pointer is taken before the move empties the local owner. It stays usable until
        // the destructor installs null in the recorder's place; the network below is handled the
        // same way.
        auto recorder = std::make_unique<Platform::InMemoryAnalyticsService>();
        analytics = recorder.get();
        Platform::AnalyticsService::Install(std::move(recorder));
        auto owned = std::make_unique<Platform::SimulatedAdNetwork>();
        network = owned.get();
        Platform::AdService::Install(std::move(owned));
        // By now the settings asset and the ad network are registered, so the ads manager can find
        // both when it starts up.
        Platform::GameObject::Create("AdsManager").AddComponent<Korvel::Ads::AdsManager>();
        manager->Init();

        button = &AddIncomeButton<Korvel::UI::PropertyBtn>(object);
    }
    // Runs before the base destructor, so the services go while the economy still stands, and the
    // next test does not inherit this one's recorder or network.
    ~PropertyBtnTest() override {
        Platform::AnalyticsService::Install(nullptr);
        Platform::AdService::Install(nullptr);
    }

    // The money is set before the activation because the first refresh reads it. When a test calls
    // this again the object is already active, and the frame run by Step brings the faces up to
    // date.
    void Show(std::int64_t money) {
        Money() = money;
        object.SetActive(true);
        Step();
    }

    // Names come in the order of the calls. Tests compare the whole list, so an unexpected extra
    // event fails them as well as a missing one.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics->Calls()) {
            names.push_back(call.name);
        }
        return names;
    }
    const std::string& Cost() const { return button->m_CostText->m_Text; }
    bool RewardedFace() const { return button->m_RewardedContainer->IsActiveSelf(); }
    bool PayFace() const { return button->m_CostContainer->IsActiveSelf(); }
    bool Interactable() const { return button->m_Btn->IsInteractable(); }
    // Counts from 0, while the label counts from 1: index 0 goes with "LEVEL 1".
    std::int32_t IncomeLevel() { return IndexOf(2); }

    // Member initialisers run before the constructor body, so the object exists by the time
    // AddIncomeButton hangs the widgets on it.
    Platform::GameObject& object = Platform::GameObject::Create("IncomeButton");
    Korvel::UI::PropertyBtn* button = nullptr;
    Platform::InMemoryAnalyticsService* analytics = nullptr;
    Platform::SimulatedAdNetwork* network = nullptr;
};

TEST_F(PropertyBtnTest, ThePayFaceShowsFromTheBasePriceOn) {
    struct Case {
        std::int64_t money;
        bool canPay;
    };
    // 119 is one short of the price and 120 meets it exactly, so the comparison must include
    // equality. Nothing is clicked, which keeps the price at 120 for all three amounts.
    for (const Case c : {Case{119, false}, Case{120, true}, Case{5000, true}}) {
        Show(c.money);

        EXPECT_EQ(PayFace(), c.canPay) << c.money;
        EXPECT_EQ(RewardedFace(), !c.canPay) << c.money;
        EXPECT_EQ(Interactable(), c.canPay) << c.money;
        EXPECT_EQ(Cost(), "120");
        EXPECT_EQ(button->m_ValueText->m_Text, "+2");
        EXPECT_EQ(button->m_LevelText->m_Text, "LEVEL 1");
    }
}

// The text and the faces follow the table price; the sale charges the map's price.
TEST_F(PropertyBtnTest, OnAFartherMapItShowsTheTablePriceAndChargesTheMapsPrice) {
    remote->m_Parameters.m_MapMultiply = 5.0f;
    manager->SetMap(2);
    Show(120);
    EXPECT_EQ(Cost(), "120");
    EXPECT_TRUE(PayFace());

    // The sale takes 1500 - 300 = 1200, ten times the table's 120, with the multiplier at 5 and
    // the map at 2. No Step follows the click, so the new cost text shows that the click itself
    // refreshes the labels.
    Money() = 1500;
    button->OnClick();

    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(IncomeLevel(), 1);
    EXPECT_EQ(Cost(), "210");
}

TEST_F(PropertyBtnTest, APaidClickSendsTheUpgradeEventAndItsConsoleLine) {
    Show(500);

    button->OnClick();

    EXPECT_EQ(EventNames(), std::vector<std::string>{"upgrade_Income"});
    // The event carries the player's level in the game, counted from 1, not the level of the
    // upgrade.
    EXPECT_EQ(analytics->Calls()[0].level, player->m_Data.m_CurrentLevelIndex + 1);
    EXPECT_TRUE(log.Contains("upgrade_Income Level1"));
    EXPECT_EQ(Money(), 380);
    EXPECT_EQ(button->m_LevelText->m_Text, "LEVEL 2");
}

TEST_F(PropertyBtnTest, OnlyAWatchedAdvertisementRaisesTheLevel) {
    struct Case {
        Mode mode;
        std::vector<std::string> events;
        std::int32_t level;
    };
    // The cases share one button and one recorder, so events and level add up from case to case.
    // Finish has to stay last: it raises the level, and a case after it would no longer start from
    // 0 and an empty list.
    const Case cases[] = {
        {Mode::Skip, {}, 0},
        {Mode::Fail, {}, 0},
        {Mode::Unavailable, {}, 0},
        {Mode::Finish, {"rw_upgrade_Income"}, 1},
    };
    Show(50);
    // With 50 against a price of 120 the rewarded face must be up; otherwise the clicks below
    // would not go through an advertisement at all.
    ASSERT_TRUE(RewardedFace());
    for (const Case& c : cases) {
        network->SetRewarded(c.mode);

        button->OnClick();

        EXPECT_EQ(EventNames(), c.events) << static_cast<int>(c.mode);
        EXPECT_EQ(IncomeLevel(), c.level) << static_cast<int>(c.mode);
        EXPECT_EQ(Money(), 50) << static_cast<int>(c.mode);
    }
    EXPECT_TRUE(log.Contains("rw_upgrade_Income Level1"));
}

TEST_F(PropertyBtnTest, AtTheLastLevelItSaysComingSoon) {
    // Index 5 is the last level, shown as "LEVEL 6". The huge amount of money rules out the price
    // as the reason why the button cannot be pressed.
    PropertyAt(2).m_CurrentValueIndex = 5;
    Show(1000000);

    EXPECT_EQ(Cost(), "COMING SOON");
    EXPECT_EQ(button->m_ValueText->m_Text, "");
    EXPECT_EQ(button->m_LevelText->m_Text, "LEVEL 6");
    EXPECT_TRUE(PayFace());
    EXPECT_FALSE(RewardedFace());
    EXPECT_FALSE(Interactable());
}

// The ads manager keeps a success callback after use; a button that is gone is skipped.
TEST_F(PropertyBtnTest, ARewardAfterTheButtonIsGoneChangesNothing) {
    Show(50);
    // A skipped advertisement grants nothing and leaves the button's callback with the manager.
    // The object is then destroyed, and the finished advertisement started directly on the manager
    // runs into that leftover callback.
    network->SetRewarded(Mode::Skip);
    button->OnClick();
    Platform::Object::Destroy(&object);
    Step();

    network->SetRewarded(Mode::Finish);
    Korvel::Ads::AdsManager::Instance()->ShowRewarded();

    EXPECT_EQ(IncomeLevel(), 0);
    EXPECT_TRUE(EventNames().empty());
}

}  // namespace
}  // namespace EconomyTests
