#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

#include "data/LastSeen.h"
#include "data/PlayerDataFixture.h"
#include "data/RemoteVariables.h"
#include "flow/TimeAway.h"
#include "platform/loop/WallTime.h"
#include "support/FakeWallTime.h"
#include "ui/WelcomeBackPopUp.h"

using Korvel::Data::LastSeen;
using Korvel::Flow::TimeAway;
using Platform::LogType;

namespace {

// Far from the real clock, whose times the files that the game writes in a test carry.
constexpr double kThen = 2'500'000'000.0;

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
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
    }
    std::int64_t Money() const { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    std::filesystem::path SeenPath() const { return File("last_seen.json"); }
    double SeenInFile() const { return nlohmann::json::parse(Read(SeenPath())).value("m_Seconds", 0.0); }
    // The file as the game writes it when it sees the time `seconds`.
    void SeenAt(double seconds) { WriteSeen(R"({"m_Seconds":)" + std::to_string(seconds) + "}", seconds); }
    // `text` as last_seen.json, written at the wall time `written`.
    void WriteSeen(const std::string& text, double written) {
        Write(SeenPath(), text);
        WrittenAt(SeenPath(), written);
    }
    static void WrittenAt(const std::filesystem::path& path, double written) {
        const timespec times[2] = {{static_cast<time_t>(written), 0}, {static_cast<time_t>(written), 0}};
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }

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

// At start no track has computed its rate yet: the base rate noted with the last time seen pays,
// and never more than the stored rates, whatever the file says.
TEST_F(TimeAwayTest, AStartPaysTheBaseRateNotedWithTheLastTimeSeen) {
    struct Case {
        const char* noted;
        std::int64_t paid;
    };
    for (const Case& c : {Case{"30", 3600 * 30 / 2}, Case{"1e30", 3600 * 90 / 2}, Case{"-4", 3600 * 90 / 2}}) {
        SCOPED_TRACE(c.noted);
        clock.Set(kThen);
        WriteSeen(R"({"m_Seconds":)" + std::to_string(kThen - 3600.0) + R"(,"m_BaseCoinPerSec":)" + c.noted + "}",
                  kThen - 3600.0);

        EXPECT_EQ(TimeAway::OnStart()->amount, c.paid);
    }
}

TEST_F(TimeAwayTest, TwoDaysAwayPayTheFourHourCap) {
    // Two days are 172800 s, but only 14400 s count, which gives 648000 coins.
    SeenAt(kThen - 2 * 86400.0);

    EXPECT_EQ(TimeAway::OnStart()->amount, 4 * 3600 * 90 / 2);
}

TEST_F(TimeAwayTest, AClockSetBackPaysNothingAndSaysSo) {
    SeenAt(kThen + 3600.0);

    EXPECT_EQ(TimeAway::OnStart()->amount, 0);
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(log.Contains("the clock reads earlier"));
    EXPECT_EQ(seen->Last(), kThen + 3600.0) << "the latest time seen stays the mark";
    EXPECT_EQ(SeenInFile(), kThen + 3600.0);
}

// The clock is the player's: however it is set back and forth, the game pays no more than the
// time that really passed beyond the latest moment it has seen.
TEST_F(TimeAwayTest, SettingTheClockBackAndRightAgainPaysNothing) {
    SeenAt(kThen);
    TimeAway::OnStart();

    for (int toggle = 0; toggle < 20; ++toggle) {
        TimeAway::OnPause();
        clock.Set(kThen - 3 * 86400.0);
        EXPECT_EQ(TimeAway::OnResume()->amount, 0);
        TimeAway::Remember();  // an autosave while the clock is back
        TimeAway::OnPause();
        clock.Set(kThen);
        EXPECT_EQ(TimeAway::OnResume()->amount, 0) << "toggle " << toggle;
    }

    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SeenInFile(), kThen) << "the mark never went down";
}

TEST_F(TimeAwayTest, AClockSetBackForALaunchPaysNothingAndTheNextLaunchOnlyTheTimeSince) {
    SeenAt(kThen);
    clock.Set(kThen - 86400.0);
    EXPECT_EQ(TimeAway::OnStart()->amount, 0);
    TimeAway::Remember();

    clock.Set(kThen + 60.0);
    const auto pay = TimeAway::OnStart();  // reads the file again, as the next launch does

    EXPECT_DOUBLE_EQ(pay->seconds, 60.0);
    EXPECT_EQ(Money(), 1000 + 60 * 90 / 2);
}

TEST_F(TimeAwayTest, AnOlderTimeWrittenIntoTheFileBeforeALaunchPaysNothing) {
    for (int launch = 0; launch < 5; ++launch) {
        WriteSeen(R"({"m_Seconds":)" + std::to_string(kThen - 86400.0) + "}", kThen);

        EXPECT_EQ(TimeAway::OnStart()->amount, 0) << "launch " << launch;
    }
    EXPECT_EQ(Money(), 1000);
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
                                           BadFileCase{"Empty", ""}, BadFileCase{"NoMember", "{}"},
                                           BadFileCase{"AnotherMember", R"({"m_Time":5})"}),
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

// Autosaves note the time at once but write the file only every few of them (each write is a
// flush to disk); where the time must hold exactly, it is written at once.
TEST_F(TimeAwayTest, AutosavesWriteTheTimeEveryFewAndTheMomentsThatMatterAtOnce) {
    SeenAt(kThen);
    TimeAway::OnStart();
    constexpr int kPerWrite = LastSeen::kAutosavesPerWrite;
    for (int autosave = 1; autosave < kPerWrite; ++autosave) {
        clock.Advance(2.0);
        TimeAway::Remember();
    }
    EXPECT_EQ(seen->Last(), kThen + 2.0 * (kPerWrite - 1)) << "noted at once";
    EXPECT_EQ(SeenInFile(), kThen) << "not yet written";
    clock.Advance(2.0);
    TimeAway::Remember();
    EXPECT_EQ(SeenInFile(), kThen + 2.0 * kPerWrite) << "a crash costs at most this many autosaves' seconds";

    using Moment = void (*)();
    for (const Moment moment : {Moment{&TimeAway::OnPause}, Moment{&TimeAway::RememberNow}}) {
        clock.Advance(2.0);
        TimeAway::Remember();
        clock.Advance(1.0);
        moment();
        EXPECT_EQ(SeenInFile(), Platform::WallTime::Now()) << "going to the background and quitting write the latest time";
    }
}

// The save is written at every autosave, the time last seen only now and then: after a crash the
// save's time of writing tells when the game was last seen, unless it reads later than the clock
// does now (set back since). A save alone, with no time last seen, pays nothing.
TEST_F(TimeAwayTest, AfterACrashTheSavesTimeOfWritingCountsAsTheLastTimeSeen) {
    struct Case {
        const char* name;
        bool seenFile;  // last_seen.json from an hour ago
        double saved;   // when data.json was written
        std::int64_t paid;
    };
    for (const Case& c : {Case{"SavedSinceTheTimeSeen", true, kThen - 10.0, 10 * 90 / 2},
                          Case{"SavedBeforeTheTimeSeen", true, kThen - 7200.0, 3600 * 90 / 2},
                          Case{"SavedLaterThanNow", true, kThen + 600.0, 3600 * 90 / 2},
                          Case{"NoTimeSeen", false, kThen - 10.0, 0}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SeenPath());
        if (c.seenFile) {
            SeenAt(kThen - 3600.0);
        }
        player->SaveData();
        WrittenAt(SavePath(), c.saved);

        EXPECT_EQ(TimeAway::OnStart()->amount, c.paid);
    }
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
