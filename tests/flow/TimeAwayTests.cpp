/*
 * Checks the coins paid for the time in which the game was not running or was in the background.
 * The last-seen moment lives in a small file of its own, and a fake wall clock lets the tests
 * choose how long the player was gone. The start or the resume takes the difference, limits it to
 * the cap, multiplies it by the earning rate and the tuning factor, and adds the result to the
 * player's money. The start has to come first, since until then the moment in the file is still
 * waiting to be paid.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/LastSeen.h"
#include "data/PlayerDataFixture.h"
#include "data/RemoteVariables.h"
#include "flow/TimeAway.h"
#include "support/FakeWallTime.h"
#include "ui/WelcomeBackPopUp.h"

using Korvel::Data::LastSeen;
using Korvel::Managers::TimeAway;
using Platform::LogType;

namespace {

// A whole number of seconds, which a double holds exactly, so the tests can compare moments for
// equality.
constexpr double kThen = 1'800'000'000.0;

// A loaded save with map rates of 100/s and 40/s (the first shown, at half weight: 90/s in
// all), the default tuning (half of that for at most four hours) and a wall clock at kThen.
class TimeAwayTest : public DataTests::PlayerDataTest {
protected:
    // The tuning asset is added here because the pay depends on its factor and cap. The balance
    // starts at 1000 rather than zero, so a payment that replaced the money instead of adding to
    // it would show.
    TimeAwayTest()
        : seen(&Add<LastSeen>()), clock(kThen) {
        Add<Korvel::Data::RemoteVariables>();
        player->m_Data.m_ActiveMapIndex = 0;
        player->m_Data.m_MapsData[0].m_SecCoinValue = 100.0f;
        player->m_Data.m_MapsData[1].m_SecCoinValue = 40.0f;
        player->m_Data.m_Currencies.m_Coin.m_Value = 1000;
    }

    template <class T>
    T& Add() {
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::Utilities::kAssetFolder));
    }
    std::int64_t Money() const { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    std::filesystem::path SeenPath() const { return File("last_seen.json"); }
    // A file without the key reads as 0, while text that is not JSON throws and fails the test.
    double SeenInFile() const { return nlohmann::json::parse(Read(SeenPath())).value("m_Seconds", 0.0); }
    void SeenAt(double seconds) { Write(SeenPath(), R"({"m_Seconds":)" + std::to_string(seconds) + "}"); }

    LastSeen* seen;
    TestSupport::FakeWallTime clock;
};

TEST_F(TimeAwayTest, AStartAnHourAfterTheLastRunPaysHalfTheAllMapRateForAnHour) {
    SeenAt(kThen - 3600.0);

    const auto pay = TimeAway::OnStart();

    ASSERT_TRUE(pay);
    // 3600 s at 90 per second make 324000, and half of that is 162000 coins.
    EXPECT_EQ(pay->amount, 3600 * 90 / 2);
    EXPECT_EQ(Money(), 1000 + 3600 * 90 / 2);
    EXPECT_EQ(seen->Last(), kThen) << "the time away is not paid twice";
    EXPECT_EQ(SeenInFile(), kThen);
}

TEST_F(TimeAwayTest, TwoDaysAwayPayTheFourHourCap) {
    // Two days are 172800 s, but only 14400 s count, which gives 648000 coins.
    SeenAt(kThen - 2 * 86400.0);

    EXPECT_EQ(TimeAway::OnStart()->amount, 4 * 3600 * 90 / 2);
}

TEST_F(TimeAwayTest, AClockSetBackPaysNothingAndSaysSo) {
    SeenAt(kThen + 3600.0);

    // A result still comes back with an amount of zero, so the time that seems negative takes no
    // money away.
    EXPECT_EQ(TimeAway::OnStart()->amount, 0);
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(log.Contains("the clock reads earlier"));
    EXPECT_EQ(seen->Last(), kThen) << "from now on the time away counts from the clock as it reads";
}

// A null text means that no file is written at all, which is a different case from the empty file.
struct BadFileCase {
    const char* name;
    const char* text;
};

class TimeAwayBadFileTest : public TimeAwayTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(TimeAwayBadFileTest, PaysNothingWithOneWarningAndTouchesNoSave) {
    if (GetParam().text != nullptr) {
        Write(SeenPath(), GetParam().text);
    }
    // Saved before the call so that there is a file to compare with afterwards. The log is cleared
    // next, so the warning counted below comes from the start alone.
    player->SaveData();
    const std::string save = Read(SavePath());
    log.Clear();

    EXPECT_EQ(TimeAway::OnStart()->amount, 0);

    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(Read(SavePath()), save);
}

INSTANTIATE_TEST_SUITE_P(Files, TimeAwayBadFileTest,
                         ::testing::Values(BadFileCase{"Missing", nullptr}, BadFileCase{"NotJson", "{\"m_Seconds\":"},
                                           BadFileCase{"AWrongType", R"({"m_Seconds":"yesterday"})"},
                                           BadFileCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeAwayTest, AnAutosaveBeforeTheStartHasReadTheFileKeepsTheTimeAwayToPay) {
    SeenAt(kThen - 600.0);

    // Before the start has read the file, neither call may write the current time into it.
    // Otherwise the 600 s away, worth 27000 coins, would be lost.
    TimeAway::Remember();
    TimeAway::OnResume();

    EXPECT_EQ(SeenInFile(), kThen - 600.0);
    EXPECT_EQ(TimeAway::OnStart()->amount, 600 * 90 / 2);
}

TEST_F(TimeAwayTest, AReturnFromTheBackgroundPaysTheTimeSinceThePause) {
    SeenAt(kThen);
    TimeAway::OnStart();

    // These 20 seconds are spent in the running game and are not paid: the time away counts from
    // the pause, so 1800 s bring 81000 coins.
    clock.Advance(20.0);
    TimeAway::OnPause();
    clock.Advance(1800.0);
    const auto pay = TimeAway::OnResume();

    EXPECT_DOUBLE_EQ(pay->seconds, 1800.0);
    EXPECT_EQ(Money(), 1000 + 1800 * 90 / 2);
}

// Leaving the window for a moment pays its seconds without a greeting; a longer absence is greeted.
TEST_F(TimeAwayTest, OnlyAnAbsenceOfAMinuteOrMoreIsGreeted) {
    Platform::GameObject& holder = Platform::GameObject::Create("WelcomeBack");
    auto& popUp = holder.AddComponent<Korvel::UI::WelcomeBackPopUp>();
    // The pop-up gets a hidden container of its own, so that it starts out not shown and a
    // greeting has something to show.
    popUp.m_Container = Platform::GameObject::Create("WelcomeBackShade", &holder.GetTransform());
    popUp.m_Container->SetActive(false);
    SeenAt(kThen);
    TimeAway::OnStart();

    TimeAway::OnPause();
    clock.Advance(30.0);
    TimeAway::OnResume();
    EXPECT_EQ(Money(), 1000 + 30 * 90 / 2);
    EXPECT_FALSE(popUp.IsShown());

    TimeAway::OnPause();
    // Exactly a minute, so the limit itself already counts as long enough for a greeting.
    clock.Advance(60.0);
    TimeAway::OnResume();
    EXPECT_TRUE(popUp.IsShown());
}

TEST_F(TimeAwayTest, ARemoteTuningChangesTheFactorAndTheCap) {
    auto& tuning = Korvel::Data::RemoteVariables::Instance()->m_TimeAwayData;
    // Changed in place before the start. Of the hour away only half an hour counts, at the full
    // rate: 1800 s at 90 per second make 162000 coins.
    tuning.m_EarningsFactor = 1.0f;
    tuning.m_MostHoursAway = 0.5f;
    SeenAt(kThen - 3600.0);

    EXPECT_EQ(TimeAway::OnStart()->amount, 1800 * 90);
}

}  // namespace
