#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "support/ParamName.h"
#include "support/TrackScreenFixture.h"
#include "ui/HudBinding.h"

namespace TrackTests {
namespace {

using LevelList = std::vector<std::int32_t>;

class TrackSetupTest : public TestSupport::TrackScreenTest {
protected:
    std::vector<bool> OpenSlots(int map = 0) const {
        std::vector<bool> open;
        for (const Platform::GameObject* gate : maps[static_cast<std::size_t>(map)].gates) {
            open.push_back(gate->IsActiveSelf());
        }
        return open;
    }
    static std::vector<bool> FirstOpen(int count) {
        std::vector<bool> open(kGateSlots, false);
        std::fill_n(open.begin(), count, true);
        return open;
    }
    std::vector<bool> ShownStages(int map = 0) const {
        std::vector<bool> shown;
        for (const Platform::GameObject* stage : maps[static_cast<std::size_t>(map)].stages) {
            shown.push_back(stage->IsActiveSelf());
        }
        return shown;
    }
    static bool AtMax(const Korvel::UI::PropertyBtn_new& button) { return button.m_CostText->m_Text == "MAX" && button.m_isMax; }
    bool AddCoinAtMax() const { return AtMax(*screen->m_AddCoinProperty); }
    bool IncomeAtMax() const { return AtMax(*screen->m_IncomeProperty); }
};

TEST_F(TrackSetupTest, SavedCountsBuildTheQueueInIncreasingLevelOrderAndStayAsSaved) {
    Counts() = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    Step(1);
    EXPECT_EQ(Levels(Track().m_AllCoins), (LevelList{1, 1, 3}));

    RunUntilAllRide();

    EXPECT_EQ(Levels(Track().m_ActiveCoins), (LevelList{1, 1, 3}));
    EXPECT_EQ(Counts(), (LevelList{2, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

// A save edited by hand: a count far beyond play, one below zero, levels past the tenth.
TEST_F(TrackSetupTest, SavedCountsBeyondPlayBuildNoMoreThanTheLimitAndTheRecordKeepsWhatWasBuilt) {
    // The limit is spent in level order: -4 becomes 0, the 2 level-two coins fit, level three gets
    // the 998 that remain, and the 7 behind it gets nothing. The eleventh entry is zeroed too, yet
    // the record keeps its length of eleven.
    Counts() = {-4, 2, 2147483647, 7, 0, 0, 0, 0, 0, 0, 5};
    Begin();

    Track().Setup();  // at once: a thousand coins waiting in the stock are slow to step

    EXPECT_EQ(Track().m_AllCoins.size(), static_cast<std::size_t>(Korvel::Track::PlatformController::kMostCoins));
    EXPECT_EQ(Counts(), (LevelList{0, 2, 998, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(log.Contains("Correct m_CoinListWithCount in"));
}

TEST_F(TrackSetupTest, TheSavedIncomeLevelOpensThatManyGateSlotsAndShowsItsStage) {
    SetGates(0, 3);
    Begin();
    Step(1);

    EXPECT_EQ(OpenSlots(), FirstOpen(3));
    EXPECT_EQ(ShownStages(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Track().m_Platform.size(), 2u);
}

// Stage = floor(g / 6), one less from 6 gates on; each change opens slot g - 1 and the sky follows
// a tenth of a second later.
TEST_F(TrackSetupTest, AGateCountChangeShowsItsStageOpensItsSlotAndChangesTheSkyLater) {
    struct Case {
        float gates;
        int stage;
    };
    // The counts sit on both sides of each stage change: 11 gives 1 - 1 = 0, 12 gives 2 - 1 = 1,
    // 17 still gives 1, and 18 gives 3 - 1 = 2.
    const Case cases[] = {{6, 0}, {11, 0}, {12, 1}, {17, 1}, {18, 2}};
    Begin();
    Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gates);
        // Cleared for each case, because neighbouring cases such as 6 and 11 share a stage and a
        // sky left from the one before would pass the later check.
        Platform::RenderSettings::SetSkybox(nullptr);

        Track().PlatformChange(c.gates);

        const auto slot = static_cast<std::size_t>(c.gates) - 1;
        // The largest count, 18, asks for index 17, so the gate is looked up only where the map
        // has that many.
        if (slot < maps[0].gates.size()) {
            EXPECT_TRUE(maps[0].gates[slot]->IsActiveSelf());
        }
        EXPECT_TRUE(maps[0].stages[static_cast<std::size_t>(c.stage)]->IsActiveSelf());
        if (c.stage >= 1) {
            EXPECT_FALSE(maps[0].stages[static_cast<std::size_t>(c.stage) - 1]->IsActiveSelf());
        }
        // Still two after each change: the list is replaced by the new stage's objects, not added
        // to, and the parent check below shows which stage they belong to.
        ASSERT_EQ(Track().m_Platform.size(), 2u);
        EXPECT_EQ(&Track().m_Platform[0]->GetTransform().GetParent()->GetGameObject(),
                  Track().m_Platforms[static_cast<std::size_t>(c.stage)].Get());
        EXPECT_EQ(Platform::RenderSettings::Skybox(), nullptr) << "not before 0.1 s";
        Run(0.125f);
        EXPECT_EQ(Platform::RenderSettings::Skybox(), maps[0].skies[static_cast<std::size_t>(c.stage)]);
    }
}

TEST_F(TrackSetupTest, AnIncomeUpgradeOpensTheNextGateAndAnotherUpgradeChangesNoGateStageOrSky) {
    SetGates(0, 3);
    Money() = 1000;
    Begin();
    Run(0.25f);
    const auto& gates = screen->m_IncomeProperty;
    ASSERT_FALSE(gates->IsRewardedFaceShown());

    screen->Income();
    EXPECT_EQ(OpenSlots(), FirstOpen(4));
    // Lets the sky change started by the income upgrade finish, so that a sky appearing after the
    // reset below could only come from the add-coin upgrade.
    Run(0.25f);

    Platform::RenderSettings::SetSkybox(nullptr);
    // A negative rate serves as a marker: it stays below zero unless the upgrade causes the rate
    // to be computed again.
    Record().m_SecCoinValue = -1.0f;
    screen->AddCoin();
    Run(0.25f);

    EXPECT_EQ(OpenSlots(), FirstOpen(4));
    EXPECT_EQ(ShownStages(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Platform::RenderSettings::Skybox(), nullptr);
    EXPECT_GE(Record().m_SecCoinValue, 0.0f) << "the rate is computed again";
}

// The add-coin button counts waiting coins too; the income button stops at the slot count.
TEST_F(TrackSetupTest, TheUpgradeButtonsShowMaxAtTheCoinLimitAndAtTheLastGateSlot) {
    Record().m_MaxCoins = 3;
    Counts() = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // One slot short of the last, so that a single income purchase reaches the limit and the
    // button is seen both before and after it.
    SetGates(0, kGateSlots - 1);
    // A table that goes on past the slots, so the last slot is not the table's last level.
    remote->m_IncrementalData.m_List[2].m_Values.push_back({5000, kGateSlots + 1.0f});
    Begin();
    Step(1);
    EXPECT_FALSE(AddCoinAtMax());
    EXPECT_FALSE(IncomeAtMax());

    Track().AddCoin(1);
    // Of the two saved coins one already rides, so this makes one riding and two waiting. Only
    // their sum reaches the maximum of 3, which neither list does alone.
    ASSERT_EQ(Track().m_DeActiveCoins.size(), 2u);
    EXPECT_TRUE(AddCoinAtMax());
    EXPECT_FALSE(screen->m_AddCoinProperty->m_Btn->IsInteractable());

    Money() = 100000;
    // Money was written directly, so the buttons are refreshed before the press to take the new
    // sum into account.
    RefreshButtons();
    screen->Income();
    EXPECT_EQ(incremental->GetProperty("Income")->GetCurrentValue().m_Value, static_cast<float>(kGateSlots));
    EXPECT_TRUE(IncomeAtMax());
    EXPECT_FALSE(screen->m_IncomeProperty->m_Btn->IsInteractable());
    Step(1);
    EXPECT_TRUE(IncomeAtMax()) << "the button's own update keeps the lock";
}

// A spiral that holds all the coins it can, none of which can merge: a coin bought would wait in
// the stock for good, so the add-coin button is not sold and says why. Three of a kind among the
// riders, or room left, and it sells.
struct SpiralRoomCase {
    const char* name;
    std::int32_t levelOne;
    std::int32_t topLevel;
    bool sold;
};

void PrintTo(const SpiralRoomCase& c, std::ostream* os) { *os << c.name; }

class SpiralRoomTest : public TrackSetupTest, public ::testing::WithParamInterface<SpiralRoomCase> {};

TEST_P(SpiralRoomTest, TheAddCoinButtonSellsOnlyACoinThatCanRide) {
    Record().m_MaxCoins = 200;
    Counts() = {GetParam().levelOne, 0, 0, 0, 0, 0, 0, 0, 0, GetParam().topLevel};
    Begin();
    Run(15.0f);
    if (!GetParam().sold) {
        ASSERT_FALSE(Track().m_DeActiveCoins.empty()) << "the spiral has filled up";
    }

    const Korvel::UI::PropertyBtn_new& button = *screen->m_AddCoinProperty;
    EXPECT_EQ(button.m_Btn->IsInteractable(), GetParam().sold);
    EXPECT_EQ(button.m_CostText->m_Text == Korvel::UI::HudBinding::kSpiralFullLabel, !GetParam().sold);
}

INSTANTIATE_TEST_SUITE_P(Spirals, SpiralRoomTest,
                         ::testing::Values(SpiralRoomCase{"FullOfTopLevelCoins", 0, 60, false},
                                           SpiralRoomCase{"FullButThreeCanMerge", 3, 57, true},
                                           SpiralRoomCase{"WithRoomLeft", 0, 10, true}),
                         [](const ::testing::TestParamInfo<SpiralRoomCase>& info) { return std::string(info.param.name); });

// Gate counts from the remote table that the scene cannot show: play goes on, and the slots
// that exist are all that open.
struct GateTableCase {
    float gates;
    int open;
};

void PrintTo(const GateTableCase& c, std::ostream* os) { *os << c.gates << " gates"; }

class GateTableTest : public TrackSetupTest, public ::testing::WithParamInterface<GateTableCase> {};

TEST_P(GateTableTest, AGateCountOutsideTheSlotsAndStagesDoesNotStopPlay) {
    // Each level of the table gets the same count, so the income purchase further down moves to
    // another level without changing the expected number of open slots. The odd count is thus met
    // twice, once at setup and once through an upgrade.
    for (auto& level : remote->m_IncrementalData.m_List[2].m_Values) {
        level.m_Value = GetParam().gates;
    }
    Counts() = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    Run(2.0f);
    Money() = 1000000;
    RefreshButtons();
    screen->Income();
    Run(0.5f);

    // Three riding coins show that setup and placement ran on despite the count, which an early
    // stop would have prevented.
    EXPECT_EQ(Track().m_ActiveCoins.size(), 3u);
    EXPECT_EQ(OpenSlots(), FirstOpen(GetParam().open));
}

INSTANTIATE_TEST_SUITE_P(RemoteTables, GateTableTest,
                         ::testing::Values(GateTableCase{0.0f, 0}, GateTableCase{-3.0f, 0},
                                           GateTableCase{40.0f, TestSupport::TrackTest::kGateSlots},
                                           // Beyond an int: the count stops at the range's end.
                                           GateTableCase{3.0e9f, TestSupport::TrackTest::kGateSlots},
                                           GateTableCase{1.0e30f, TestSupport::TrackTest::kGateSlots},
                                           GateTableCase{-3.4e38f, 0}),
                         [](const auto& info) { return TestSupport::ParamName(info.param.gates, info.index); });

}  // namespace
}  // namespace TrackTests
