#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "data/PrestigeProgress.h"
#include "platform/physics/SphereCollider.h"
#include "support/TrackScreenFixture.h"

namespace TrackTests {
namespace {

using Korvel::Track::IncomeTxtController;

class GateTest : public TestSupport::TrackScreenTest {
protected:
    // The floating texts of gate slot `slot` that show now.
    std::vector<std::string> ShownTexts(std::size_t slot) const {
        std::vector<std::string> texts;
        Platform::Transform& gate = maps[0].gates[slot]->GetTransform();
        for (int child = 0; child < gate.GetChildCount(); ++child) {
            Platform::GameObject& object = gate.GetChild(child).GetGameObject();
            if (auto* text = object.GetComponent<IncomeTxtController>(); text != nullptr && object.IsActiveSelf()) {
                texts.push_back(text->m_TextMesh->m_Text);
            }
        }
        return texts;
    }

    // Plays until `passes` texts have come over the first gate (for at most `seconds`), calling
    // `afterPass` with each pass's number as its text shows; the texts in their order.
    template <class AfterPass>
    std::vector<std::string> PassTexts(std::size_t passes, float seconds, AfterPass afterPass) {
        std::vector<std::string> seen;
        std::vector<std::string> before;
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)) && seen.size() < passes; ++frame) {
            Run(kFrame);
            const std::vector<std::string> now = ShownTexts(0);
            if (now.size() > before.size()) {
                seen.push_back(now.back());
                afterPass(seen.size() - 1);
            }
            before = now;
        }
        return seen;
    }
};

// A coin passes the first gate, with or without an income boost of 1.5: the whole part of the
// amount is paid, past what a 32-bit amount holds, and the amount itself is shown for 0.8 s.
struct PassCase {
    const char* name;
    std::int32_t coinValue;
    bool incomeBoost;
    std::int64_t paid;
    const char* text;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class GatePassTest : public GateTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(GatePassTest, APassPaysTheCoinsValueAndShowsTheAmountOverTheGate) {
    Tuning().m_CoinLevels[0].m_CoinAmount = GetParam().coinValue;
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Track().m_IncomeBoostMultiplier = 1.5f;
    Track().m_IncomeBoost = GetParam().incomeBoost;
    Begin();

    Run(0.5f);

    EXPECT_EQ(Money(), GetParam().paid);
    EXPECT_EQ(ShownTexts(0).size(), 1u);
    if (GetParam().text != nullptr) {
        EXPECT_EQ(ShownTexts(0), std::vector<std::string>{GetParam().text});
    }
    EXPECT_EQ(Plays("Gate0"), 1);
    EXPECT_EQ(Plays("Icon"), 1);
    Run(0.8f);
    EXPECT_EQ(ShownTexts(0), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Boosts, GatePassTest,
                         ::testing::Values(PassCase{"Plain", 7, false, 7, "7$"}, PassCase{"IncomeBoost", 7, true, 10, "10.5$"},
                                           PassCase{"BeyondA32BitAmount", 2000000000, true, 3000000000, nullptr},
                                           // A coin never takes money at a gate, whatever the table says.
                                           PassCase{"ANegativeTableValuePaysNothing", -7, true, 0, "0$"}),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

// The long game's lasting multiplier takes a late coin past 32 bits: its value, the gate's pay
// and the rate are all the whole amount, up to the 64-bit bound, never stopped at 2^31 - 1.
struct LastingCase {
    const char* name;
    std::int32_t tableValue;
    double multiplier;
    std::int64_t worth;
};

void PrintTo(const LastingCase& c, std::ostream* os) { *os << c.name; }

class GateLastingMultiplierTest : public GateTest, public ::testing::WithParamInterface<LastingCase> {};

TEST_P(GateLastingMultiplierTest, ACoinTimesTheLastingMultiplierIsPaidWholePastThe32BitEdge) {
    const LastingCase& c = GetParam();
    auto& progress = AddAsset<Korvel::Data::PrestigeProgress>();
    std::ofstream(folder / "prestige.json")
        << R"({"m_LifetimeEarnings":1e15,"m_Prestiges":3,"m_Multiplier":)" << c.multiplier << "}";
    progress.LoadProgress();
    Tuning().m_CoinLevels[0].m_CoinAmount = c.tableValue;
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetGates(0, 1);
    Begin();

    Run(0.5f);

    ASSERT_EQ(Track().m_ActiveCoins.size(), 1u);
    EXPECT_EQ(Track().m_ActiveCoins[0]->m_CoinAmount, c.worth);
    EXPECT_EQ(Money(), c.worth) << "one pass of one gate";
    Track().CoinPerSec(1);
    ASSERT_TRUE(Track().BaseCoinPerSec().has_value());
    const double rate = static_cast<double>(c.worth) / kTourTime;
    EXPECT_NEAR(*Track().BaseCoinPerSec(), rate, rate * 1e-6) << "one gate a lap";
}

INSTANTIATE_TEST_SUITE_P(
    Multipliers, GateLastingMultiplierTest,
    ::testing::Values(LastingCase{"BelowThe32BitEdge", 1 << 20, 2047.0, 2'146'435'072},
                      LastingCase{"JustPastThe32BitEdge", 1 << 20, 2048.0, 2'147'483'648},
                      LastingCase{"AWeekOfStartingOver", 3'750'000, 4096.0, 15'360'000'000},
                      LastingCase{"PastEvery64BitAmount", 15'000, 1e30, std::numeric_limits<std::int64_t>::max()}),
    [](const ::testing::TestParamInfo<LastingCase>& info) { return std::string(info.param.name); });

// Pass after pass over one gate, each text shows the amount of its own pass: a boost switched
// on and off between passes changes what the next text says, and back.
TEST_F(GateTest, EachPassShowsItsOwnAmount) {
    Tuning().m_CoinLevels[0].m_CoinAmount = 7;
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Track().m_IncomeBoostMultiplier = 1.5f;
    Begin();
    const std::vector<std::string> seen =
        PassTexts(4, 120.0f, [this](std::size_t) { Track().m_IncomeBoost = !Track().m_IncomeBoost; });  // for the next pass
    EXPECT_EQ(seen, (std::vector<std::string>{"7$", "10.5$", "7$", "10.5$"}));
}

// A gate keeps the texts of the few amounts it shows again and again; more amounts than it
// keeps, passing in turn and then again, must each still show their own.
TEST_F(GateTest, ManyDifferentAmountsInTurnEachShowTheirOwn) {
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    const std::vector<std::int64_t> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 12, 2, 11};
    Run(kFrame);
    ASSERT_EQ(Track().m_ActiveCoins.size(), 1u);
    Track().m_ActiveCoins[0]->m_CoinAmount = values[0];
    const std::vector<std::string> seen = PassTexts(values.size(), 600.0f, [&](std::size_t pass) {
        if (pass + 1 < values.size()) {
            Track().m_ActiveCoins[0]->m_CoinAmount = values[pass + 1];  // for the next pass
        }
    });
    std::vector<std::string> expected;
    for (const std::int64_t value : values) {
        expected.push_back(std::to_string(value) + "$");
    }
    EXPECT_EQ(seen, expected);
}

// The texts a gate keeps are written in the notation of the moment: a switch in the settings
// reaches the next pass of an amount already shown.
TEST_F(GateTest, AKeptAmountFollowsASwitchOfNotation) {
    auto& settings = AddAsset<Korvel::Data::GameSettings>();
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    Run(kFrame);
    ASSERT_EQ(Track().m_ActiveCoins.size(), 1u);
    Track().m_ActiveCoins[0]->m_CoinAmount = 1500;
    const std::vector<std::string> seen =
        PassTexts(2, 600.0f, [&settings](std::size_t) { settings.SetNotation(Korvel::Data::GameSettings::Notation::Scientific); });
    EXPECT_EQ(seen, (std::vector<std::string>{"1.5K$", "1.5e3$"}));
}

// A pass also plays the gate's feedback for the coin's level: higher coins sound higher, and a
// coin above the last authored level plays the last.
struct LevelCase {
    const char* name;
    int coinLevel;
    const char* played;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class GateLevelTest : public GateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GateLevelTest, APassPlaysTheFeedbackOfThePassingCoinsLevel) {
    Counts() = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Counts()[static_cast<std::size_t>(GetParam().coinLevel - 1)] = 1;
    Begin();

    Run(0.5f);

    for (int level = 1; level <= kGateLevelFeedbacks; ++level) {
        const std::string label = "Gate0Level" + std::to_string(level);
        EXPECT_EQ(Plays(label), label == GetParam().played ? 1 : 0) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GateLevelTest,
                         ::testing::Values(LevelCase{"TheFirstLevel", 1, "Gate0Level1"}, LevelCase{"TheSecondLevel", 2, "Gate0Level2"},
                                           LevelCase{"TheLastAuthoredLevel", 3, "Gate0Level3"},
                                           LevelCase{"AboveTheLastAuthoredLevel", 7, "Gate0Level3"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(GateTest, ABodyThatIsNoCoinNeverPays) {
    Begin();
    Step(1);
    auto& stranger = Platform::GameObject::Create("Stranger").AddComponent<Platform::SphereCollider>();
    auto* gate = maps[0].gates[0]->GetComponent<Korvel::Track::InComeGateController>();

    gate->OnTriggerEnter(stranger);

    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Plays("Gate0"), 0);
}

// Twelve gates and one coin riding three laps: every gate pays once a lap, at a low and a high
// frame rate, at the default speed and at six times it (a speed boost on top of a tap).
struct LapCase {
    const char* name;
    float fps;
    float speedFactor;
};

void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }

class GateLapTest : public GateTest, public ::testing::WithParamInterface<LapCase> {};

TEST_P(GateLapTest, EachGatePaysOnceALapWhateverTheFrameRateAndSpeed) {
    const LapCase& c = GetParam();
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SetGates(0, kGateSlots);
    Begin();
    Track().SpeedUp(DefaultSpeed() * c.speedFactor);
    const int laps = 3;

    Run(laps * kTourTime / c.speedFactor, 1.0f / c.fps);

    EXPECT_EQ(Money(), laps * kGateSlots * kCoinValues[0]);
    for (int slot = 0; slot < kGateSlots; ++slot) {
        EXPECT_EQ(Plays("Gate" + std::to_string(slot)), laps) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GateLapTest,
                         ::testing::Values(LapCase{"Slow15Fps", 15.0f, 1.0f}, LapCase{"Slow240Fps", 240.0f, 1.0f},
                                           LapCase{"Fastest15Fps", 15.0f, 6.0f}, LapCase{"Fastest240Fps", 240.0f, 6.0f}),
                         [](const ::testing::TestParamInfo<LapCase>& info) { return std::string(info.param.name); });

// More passes within 0.8 s than the pool has texts: the ring hands out the oldest again.
TEST_F(GateTest, TheTextPoolIsARingThatRelabelsTheOldestText) {
    Begin();
    Step(1);
    auto* gate = maps[0].gates[0]->GetComponent<Korvel::Track::InComeGateController>();
    std::vector<Platform::GameObject*> handedOut;
    for (int pass = 0; pass < 4; ++pass) {
        handedOut.push_back(gate->GetObj(pass));
    }

    EXPECT_NE(handedOut[0], handedOut[1]);
    EXPECT_NE(handedOut[1], handedOut[2]);
    EXPECT_EQ(handedOut[3], handedOut[0]) << "three copies in the pool";
    EXPECT_TRUE(handedOut[0]->IsActiveSelf());
    EXPECT_EQ(gate->GetPooledObject(1), nullptr) << "there is no second pool";
}

}  // namespace
}  // namespace TrackTests
