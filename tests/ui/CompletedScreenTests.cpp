/*
 * Runs the level-complete screen against a real chance meter and checks what a reward does: the
 * money credited, the icons that fly, and the request for the next level. Tests press the meter's
 * handlers directly, and the screen answers by paying and running a timed sequence, which the
 * tests follow by stepping whole frames. Results are read from the player's coins, the game
 * manager's state and the children of the spawn point. A test builds the screen first, then shows
 * it, and then takes a reward, since one showing pays once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "ChanceMeterFixture.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "track/MapManager.h"
#include "ui/CompletedScreen.h"

namespace UiTests {
namespace {

using Korvel::Core::ProductionType;
using Korvel::Flow::GameManager;
using Korvel::UI::CompletedScreen;
using Mode = Platform::SimulatedAdNetwork::RewardedMode;

constexpr float kFrame = 1.0f / 60.0f;

// The level-complete screen with the chance meter of ChanceMeterTest, a currency prefab, a spawn
// and a target point and recorded haptics. The game manager stands in its Completed state.
class CompletedScreenTest : public ChanceMeterTest {
protected:
    static constexpr const char* kCurrency = "TestCurrency";

    // The prefab has to be registered under this name before a sequence runs, because the screen
    // holds a name and not an object.
    CompletedScreenTest() {
        engine.GetPrefabs().Register(kCurrency, [](Platform::GameObject& root) {
            root.AddComponent<Platform::RectTransform>().SetSizeDelta(glm::vec2(40.0f));
        });
    }

    // The production type is set before the meter and the screen are built. The meter comes next
    // because the points are built from its object and the screen is handed a pointer to it. The
    // closing step gives the new objects one frame before a test acts.
    CompletedScreen& MakeCompleted(ProductionType type) {
        SetProductionType(type);
        MakeMeter();
        spawnPoint = &MakeRect(*meterObject->GetComponent<Platform::RectTransform>(), "Spawn", {540.0f, 900.0f},
                               glm::vec2(10.0f))
                          .GetGameObject();
        targetPoint = &MakeRect(*meterObject->GetComponent<Platform::RectTransform>(), "Target", {100.0f, 1800.0f},
                                glm::vec2(10.0f))
                           .GetGameObject();
        spawnHaptic = MakeFeedback("SpawnHaptic");
        moveHaptic = MakeFeedback("MoveHaptic");
        screen = &MakeScreen<CompletedScreen>("CompletedScreen", [this](CompletedScreen& made) {
            made.m_ChanceMeter = meter;
            made.m_RewardBox = &Platform::GameObject::Create("RewardBox");
            made.m_CurrencyPrefab = kCurrency;
            made.m_CurrencySpawnPoint = spawnPoint;
            made.m_CurrencyTargetPoint = targetPoint;
            made.m_CurrencySpawnHaptic = spawnHaptic.player;
            made.m_CurrencyMoveHaptic = moveHaptic.player;
        });
        Step();
        return *screen;
    }

    // The level-complete state begins: the screen comes up and the meter starts its run.
    void Complete() {
        Trigger(CompletedScreen::kShowEvent);
        // The advertisement outcome is set after the screen is up, which is early enough because
        // it matters when a claim is pressed.
        network->SetRewarded(Mode::Finish);
    }

    // Adding one half rounds to the nearest whole frame, so 0.45 s becomes 27 frames. A plain cast
    // could lose a frame to float error and shift the timed checks.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    std::int64_t Money() const { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    bool MovedOn() const { return game->m_State == GameManager::State::NextLevel; }
    // Icons are counted as children of the spawn point, so nothing else may be parented there or
    // the counts would be wrong.
    int Icons() const { return spawnPoint->GetTransform().GetChildCount(); }

    // A map manager whose maps are not played here: it only answers the all-maps income.
    void AddMapManager(float allMapCoinPerSec) {
        // The object is off while the component is added, so the manager can be disabled before it
        // would wake. Switching the object on again afterwards lets the instance lookup find it
        // with its income already set.
        Platform::GameObject& object = Platform::GameObject::Create("MapManager");
        object.SetActive(false);
        auto& maps = object.AddComponent<Korvel::Track::MapManager>();
        maps.SetEnabled(false);
        maps.m_AllMapCoinPerSec = allMapCoinPerSec;
        object.SetActive(true);
        ASSERT_EQ(Korvel::Track::MapManager::Instance(), &maps);
    }

    CompletedScreen* screen = nullptr;
    Platform::GameObject* spawnPoint = nullptr;
    Platform::GameObject* targetPoint = nullptr;
    RecordedFeedback spawnHaptic;
    RecordedFeedback moveHaptic;
};

struct BaseCase {
    const char* name;
    std::optional<float> allMapCoinPerSec;  // none: no map manager
    std::int32_t base;
};

class CompletedBaseRewardTest : public CompletedScreenTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(CompletedBaseRewardTest, ComingUpStartsTheMeterWithThirtySecondsOfIncomeAndAtLeastAHundred) {
    if (GetParam().allMapCoinPerSec) {
        // The manager goes in before the screen is shown, since the base reward is worked out from
        // its income at that moment.
        AddMapManager(*GetParam().allMapCoinPerSec);
    }
    MakeCompleted(ProductionType::Launch);

    Complete();

    EXPECT_TRUE(meter->m_IsWorking);
    EXPECT_EQ(meter->m_BaseReward, GetParam().base);
    EXPECT_EQ(meter->m_RewardText->m_Text, "+" + std::to_string(GetParam().base));
    EXPECT_FALSE(meter->m_BtnCollect->GetGameObject().IsActiveSelf());
}

// The base is the income times thirty, cut to a whole number and kept between 100 and the largest
// 32-bit value. 2.5 gives 75 and is raised to 100, while 10.05 gives 301.5 and is cut to 301. 1e30
// would overflow the integer, so it ends at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Incomes, CompletedBaseRewardTest,
    ::testing::Values(BaseCase{"NoMapManager", std::nullopt, 100}, BaseCase{"BelowTheFloor", 2.5f, 100},
                      BaseCase{"TenPerSecond", 10.0f, 300}, BaseCase{"FractionsAreCut", 10.05f, 301},
                      BaseCase{"BeyondThe32BitRange", 1e30f, std::numeric_limits<std::int32_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

struct BuildCase {
    const char* name;
    ProductionType type;
    bool rewardBox;
    bool meterContainer;
};

class CompletedBuildTest : public CompletedScreenTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(CompletedBuildTest, EveryShowSetsTheRewardBoxButOnlyComingUpStartsARun) {
    MakeCompleted(GetParam().type);

    Complete();
    EXPECT_EQ(screen->m_RewardBox->IsActiveSelf(), GetParam().rewardBox);
    EXPECT_EQ(meter->m_Container->IsActiveSelf(), GetParam().meterContainer);

    meter->StopMeter();
    // The box is flipped to the wrong value and the meter stopped, so the second show has to
    // correct the one and leave the other alone.
    screen->m_RewardBox->SetActive(!GetParam().rewardBox);
    Trigger(CompletedScreen::kShowEvent);
    EXPECT_EQ(screen->m_RewardBox->IsActiveSelf(), GetParam().rewardBox);
    EXPECT_FALSE(meter->m_IsWorking) << "showing a shown screen does not start another run";
    // The show feedback also counts one, because the screen was already up at the second event.
    EXPECT_EQ(show.Plays(), 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, CompletedBuildTest,
                         ::testing::Values(BuildCase{"Prototype", ProductionType::Prototype, true, false},
                                           BuildCase{"SoftLaunch", ProductionType::SoftLaunch, false, true},
                                           BuildCase{"Launch", ProductionType::Launch, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Press { Claim, Collect };

struct RewardCase {
    const char* name;
    ProductionType type;
    Press press;
    // Coins gained over the whole test, measured as a difference so that the player's starting
    // money does not matter.
    std::int64_t credited;
    bool movesOn;
};

class CompletedRewardTest : public CompletedScreenTest, public ::testing::WithParamInterface<RewardCase> {};

// The zone of 3 is selected, on a base of 100.
TEST_P(CompletedRewardTest, TheRewardTakenGoesToTheMoneyAndTheLevelMovesOn) {
    const RewardCase& c = GetParam();
    MakeCompleted(c.type);
    Complete();
    EnterZone(0);
    const std::int64_t before = Money();

    if (c.press == Press::Claim) {
        meter->OnBtnClickRewardClaim();
    } else {
        meter->OnBtnClickRewardCollect();
    }
    // Long enough for the whole sequence to finish, so a level that has not moved on by now is not
    // merely late.
    Seconds(2.5f);

    EXPECT_EQ(Money() - before, c.credited);
    EXPECT_EQ(MovedOn(), c.movesOn);
}

// With the zone of 3 on a base of 100, a claim credits 3 x 100 = 300 and a collect credits 100. In
// a prototype build the claim reaches neither the money nor the level, though a collect there
// still works.
INSTANTIATE_TEST_SUITE_P(
    Answers, CompletedRewardTest,
    ::testing::Values(RewardCase{"LaunchClaimPaysTheMultipliedAmount", ProductionType::Launch, Press::Claim, 300, true},
                      RewardCase{"LaunchCollectPaysTheBase", ProductionType::Launch, Press::Collect, 100, true},
                      RewardCase{"SoftLaunchCollectPaysTheBase", ProductionType::SoftLaunch, Press::Collect, 100, true},
                      RewardCase{"PrototypeCollectPaysTheBase", ProductionType::Prototype, Press::Collect, 100, true},
                      RewardCase{"PrototypeDoesNotHearClaims", ProductionType::Prototype, Press::Claim, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Half a second, the burst, a fifth of a second, then ten flights 0.1 s apart of about 0.22 s
// each: the level moves on some 1.85 s after the reward, once.
TEST_F(CompletedScreenTest, TheRewardSequenceFliesTenIconsThenAsksForTheNextLevelOnce) {
    MakeCompleted(ProductionType::Launch);
    Complete();
    meter->OnBtnClickRewardCollect();

    // The steps add up on one clock: 0.45 s falls before the burst at half a second, and the next
    // 0.1 s carries the test to 0.55 s, just past it.
    Seconds(0.45f);
    EXPECT_EQ(Icons(), 0);
    Seconds(0.1f);
    EXPECT_EQ(Icons(), CompletedScreen::kCurrencyCount);
    EXPECT_EQ(spawnHaptic.Plays(), 1);

    // This brings the clock to 1.75 s, with the last flight still under way. The next 0.2 s
    // reaches 1.95 s, when it has landed.
    Seconds(1.2f);
    EXPECT_FALSE(MovedOn());
    Seconds(0.2f);
    EXPECT_TRUE(MovedOn());
    EXPECT_EQ(Icons(), 0) << "each icon is destroyed at the end of its flight";
    EXPECT_EQ(moveHaptic.Plays(), 2 * CompletedScreen::kCurrencyCount) << "once as the burst settles, once on arrival";

    // The level loop has not moved on yet: another collect of this showing pays nothing more.
    game->m_State = GameManager::State::Completed;
    const std::int64_t money = Money();
    meter->OnBtnClickRewardCollect();
    Seconds(3.0f);
    // The state was put back to Completed by hand, so a second request for the next level would
    // show here.
    EXPECT_FALSE(MovedOn());
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(CompletedScreenTest, TheIconsBurstAroundTheSpawnPointAndEachLandsOnTheTarget) {
    MakeCompleted(ProductionType::Launch);
    Complete();
    meter->OnBtnClickRewardCollect();
    Seconds(0.65f);  // the burst is under way, no flight has begun
    const glm::vec3 spawn = spawnPoint->GetTransform().GetPosition();
    ASSERT_EQ(Icons(), CompletedScreen::kCurrencyCount);
    for (int i = 0; i < Icons(); ++i) {
        const glm::vec3 icon = spawnPoint->GetTransform().GetChild(i).GetPosition();
        // The small margin absorbs float rounding for an icon that sits right on the edge of the
        // burst circle.
        EXPECT_LE(glm::length(icon - spawn), CompletedScreen::kBurstRadius + 1e-3f);
    }

    // Each flight holds the target's position for the last frames before its icon goes.
    const glm::vec3 target = targetPoint->GetTransform().GetPosition();
    // An icon rests on the target for several frames, so a plain counter would count it more than
    // once. The set keeps one entry per object, and its pointers serve as identities that are not
    // followed after the icons are destroyed.
    std::set<const Platform::GameObject*> landed;
    // The loop ends when the last icon is gone. The limit of 120 frames, two seconds, stops it if
    // one never leaves.
    for (int frame = 0; frame < 120 && Icons() > 0; ++frame) {
        Step(1, kFrame);
        for (int i = 0; i < Icons(); ++i) {
            const Platform::Transform& icon = spawnPoint->GetTransform().GetChild(i);
            if (glm::length(icon.GetPosition() - target) < 1e-3f) {
                landed.insert(&icon.GetGameObject());
            }
        }
    }
    EXPECT_EQ(landed.size(), static_cast<std::size_t>(CompletedScreen::kCurrencyCount));
}

TEST_F(CompletedScreenTest, ASecondRewardOfTheSameShowingIsIgnoredAndANewShowingPaysAgain) {
    MakeCompleted(ProductionType::Launch);
    Complete();
    EnterZone(0);
    const std::int64_t before = Money();
    meter->OnBtnClickRewardClaim();
    meter->OnBtnClickRewardCollect();
    meter->OnBtnClickRewardClaim();
    // The first claim pays 3 x 100 = 300 and the two presses after it add nothing. The money is
    // there without a frame being stepped, so the claim is paid within the call.
    EXPECT_EQ(Money() - before, 300);

    // The running sequence is given time to end before the screen is hidden, so it cannot reach
    // into the next showing.
    Seconds(2.5f);
    Trigger(CompletedScreen::kHideEvent);
    Trigger(CompletedScreen::kShowEvent);
    meter->OnBtnClickRewardCollect();
    // The new showing accepts a reward again, and its collect adds the base of 100 to the earlier
    // 300.
    EXPECT_EQ(Money() - before, 400);
}

TEST_F(CompletedScreenTest, WaitingForTheRewardPlaysTheSequenceOnlyInPrototypeBuildsAndNeverMovesOn) {
    struct Case {
        ProductionType type;
        int icons;
    };
    for (const Case c : {Case{ProductionType::Prototype, CompletedScreen::kCurrencyCount}, Case{ProductionType::Launch, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SetProductionType(c.type);
        // The screen is built in the first pass and reused in the second, so the changed
        // production type has to be noticed when the sequence is asked for.
        if (screen == nullptr) {
            MakeCompleted(c.type);
        }
        screen->StartRewardAndWait();
        Seconds(0.6f);
        EXPECT_EQ(Icons(), c.icons);
        // These two seconds also clear the ten prototype icons, so the launch pass starts its
        // count from zero.
        Seconds(2.0f);
        EXPECT_FALSE(MovedOn());
    }
}

TEST_F(CompletedScreenTest, TheNextButtonMovesOnAtOnce) {
    MakeCompleted(ProductionType::Launch);

    screen->OnClickNextBtn();

    // No frame is stepped after the press, so the state has to change within the call, with no
    // reward sequence before it.
    EXPECT_TRUE(MovedOn());
}

TEST_F(CompletedScreenTest, WithoutTheCurrencyPrefabTheLogSaysSoOnceAndTheLevelStillMovesOn) {
    MakeCompleted(ProductionType::Launch);
    // The name is replaced after the screen was built and still takes effect, because it is looked
    // up when the icons are due.
    screen->m_CurrencyPrefab = "NoSuchCurrency";
    Complete();

    meter->OnBtnClickRewardCollect();
    // One second is shorter than the full sequence of about 1.85 s, so the flights have to be
    // skipped when there are no icons. A single log line also shows that the lookup is not
    // repeated for all ten.
    Seconds(1.0f);

    EXPECT_EQ(log.CountOf("no prefab named 'NoSuchCurrency'"), 1);
    EXPECT_TRUE(MovedOn());
}

TEST_F(CompletedScreenTest, AnInactiveScreenHearsNoReward) {
    MakeCompleted(ProductionType::Launch);
    Complete();
    const std::int64_t before = Money();

    // The meter stays usable while the screen is off. Its collect then changes no money, which
    // shows that the payment goes through the screen and not through the meter alone.
    screen->GetGameObject().SetActive(false);
    meter->OnBtnClickRewardCollect();
    Seconds(2.5f);

    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(MovedOn());
}

}  // namespace
}  // namespace UiTests
