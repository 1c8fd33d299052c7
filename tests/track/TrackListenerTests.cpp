/*
 * Checks what a track announces while it merges and boosts, and that it works the same with nobody
 * listening. The fixture brings three coins onto map 0 and only then registers a listener, which
 * turns the calls it cares about into short strings in the order they come. The tests drive the
 * track, let simulated time pass and compare those strings. The registered listener is a member of
 * the fixture, so it has to be taken off before the fixture goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TrackFixture.h"
#include "track/TrackListener.h"

namespace TrackTests {
namespace {

using Korvel::Track::BoostKind;
using Korvel::Track::TrackListener;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Writes down what the tracks announce, in place of the game screen's HUD.
class RecordingListener final : public TrackListener {
public:
    std::vector<std::string> heard;
    // Starts at -1, so a test can tell that no rate has been announced yet.
    float lastRate = -1.0f;

    void TrackShown(Korvel::Track::PlatformController& track, bool shown) override {
        heard.push_back((shown ? "shown " : "left ") + std::to_string(track.m_MapIndex));
    }
    // Only the latest rate is kept and nothing goes into heard, because the tests compare that
    // list entry by entry and rate changes would break the expected sequence.
    void RateChanged(std::int32_t, float rate) override { lastRate = rate; }
    void MergeChecked(bool found, bool) override { heard.push_back(found ? "merge found" : "no merge"); }
    void MergeLevelReached(std::int32_t level) override { heard.push_back("merge level " + std::to_string(level)); }
    void BoostStarted(BoostKind kind) override { heard.push_back("started " + Name(kind)); }
    // Left out of heard for the same reason: countdown calls during a boost would land between its
    // start and its end.
    void BoostCountdown(BoostKind, float) override {}
    void BoostEnded(BoostKind kind) override { heard.push_back("ended " + Name(kind)); }
    void BoostCoolingDown(BoostKind kind, float cooldown) override {
        // The cast drops the fraction, so a cooldown of 7.0 is written as "cooling speed 7".
        heard.push_back("cooling " + Name(kind) + " " + std::to_string(static_cast<int>(cooldown)));
    }
    void MapChangeAllowed(bool allowed) override { heard.push_back(allowed ? "maps free" : "maps locked"); }
    void CoinRoom(CoinRoomState) override {}
    void GateRoom(bool) override {}
    void GatePaid() override {}
    void TapperShown(Korvel::Track::PlayerController&, bool) override {}
    void TapHint(bool) override {}
    void MapsShown(Korvel::Track::MapManager&, bool) override {}
    void RateLabelUnlocked(std::int32_t) override {}
    void MapBought() override {}
    void MapChanged() override {}
    void MapButtonsChecked(bool, bool, bool) override {}
    void OldMapsChecked(double, bool, bool) override {}

    static std::string Name(BoostKind kind) {
        switch (kind) {
            case BoostKind::Speed: return "speed";
            case BoostKind::Income: return "income";
            case BoostKind::SpecialCoin: return "special coin";
        }
        // Reached when no case matches, so an unexpected kind shows up in the list as "?" and the
        // function still returns a value.
        return "?";
    }
};

// Map 0 with three riding level-1 coins, heard by a recording listener instead of the HUD.
class TrackListenerTest : public TestSupport::TrackTest {
protected:
    void BeginRiding() {
        Counts() = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
        // Registered last, so announcements from the start-up and the ride-in stay out of heard
        // and the tests can compare the list from its first entry.
        TrackListener::Listen(&listener);
    }
    // Runs before the fixture's members are destroyed, so no pointer to the listener stays
    // registered. It also runs after a test that never registered it.
    void TearDown() override { TrackListener::StopListening(&listener); }

    RecordingListener listener;
};

TEST_F(TrackListenerTest, AMergeLocksTheMapsUntilItsCoinIsMadeAndAnnouncesTheLevelToUnlock) {
    BeginRiding();
    Record().m_MergeLevelIndex = 2;

    Track().Merge();
    // The lock comes first, then the level, then the new check for a merge, which finds nothing
    // because all three level-1 coins have just been used up.
    EXPECT_THAT(listener.heard, ElementsAre("maps locked", "merge level 2", "no merge"));
    EXPECT_EQ(listener.lastRate, Record().m_SecCoinValue) << "the three have left the ride";

    Run(Korvel::Track::PlatformController::kMergeDuration);
    // Looks for this one entry rather than the whole list, since finishing the merge may announce
    // other things around it.
    EXPECT_THAT(listener.heard, Contains("maps free"));
}

// Each boost: how it is started on the track, and its kind as the listener hears it.
struct ListenedBoost {
    // The pointers to members let one test body start any of the three boosts and read or set its
    // own duration and cooldown in the tuning.
    const char* name;
    void (Korvel::Track::PlatformController::*start)();
    float Korvel::Data::Remote::Parameters::*duration;
    float Korvel::Data::Remote::Parameters::*cooldown;
    const char* heardAs;
};
void PrintTo(const ListenedBoost& c, std::ostream* os) { *os << c.name; }

class TrackListenerBoostTest : public TrackListenerTest, public ::testing::WithParamInterface<ListenedBoost> {};

TEST_P(TrackListenerBoostTest, ABoostIsAnnouncedWhenItStartsEndsAndCoolsDown) {
    const ListenedBoost& c = GetParam();
    BeginRiding();
    // Set before the boost starts, so the cooldown announced at its end is known and reads as 7.
    Tuning().*c.cooldown = 7.0f;
    const std::string kind = c.heardAs;

    (Track().*c.start)();
    // Both entries are there before any frame has run, so the start and the lock are announced
    // within the call itself.
    EXPECT_THAT(listener.heard, ElementsAre("started " + kind, "maps locked"));

    // Half a second beyond the duration leaves room for the end and the announcements that follow
    // it.
    Run(Tuning().*c.duration + 0.5f);
    // Strict order: the boost ends, the maps are freed, and only then is the cooldown announced.
    EXPECT_THAT(listener.heard, ElementsAre("started " + kind, "maps locked", "ended " + kind, "maps free", "cooling " + kind + " 7"));
}

INSTANTIATE_TEST_SUITE_P(
    Boosts, TrackListenerBoostTest,
    ::testing::Values(ListenedBoost{"Speed", &Korvel::Track::PlatformController::IESpeedBoost,
                                    &Korvel::Data::Remote::Parameters::m_SpeedBoostDuration,
                                    &Korvel::Data::Remote::Parameters::m_SpeedBoostCoolDown, "speed"},
                      ListenedBoost{"Income", &Korvel::Track::PlatformController::IEIncomeBoost,
                                    &Korvel::Data::Remote::Parameters::m_IncomeBoostDuration,
                                    &Korvel::Data::Remote::Parameters::m_IncomeBoostCoolDown, "income"},
                      ListenedBoost{"SpecialCoin", &Korvel::Track::PlatformController::IEAddSpecialCoin,
                                    &Korvel::Data::Remote::Parameters::m_SpecialCoinDuration,
                                    &Korvel::Data::Remote::Parameters::m_SpecialCoinCoolDown, "special coin"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a listener nothing is shown, and the track still merges and keeps its record.
TEST_F(TrackListenerTest, WithoutAListenerTheTrackStillMergesAndKeepsItsCounts) {
    Counts() = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The steps of BeginRiding are repeated here without its last one, which would register the
    // listener.
    Begin();
    RunUntilAllRide();
    TrackListener::StopListening(TrackListener::Current());
    ASSERT_EQ(TrackListener::Current(), nullptr);

    Track().Merge();
    // Waits for the merge, then for the delay before the merged coin, with a tenth of a second to
    // spare.
    Run(Korvel::Track::PlatformController::kMergeDuration + Korvel::Track::PlatformController::kMergedCoinDelay + 0.1f);

    // Three coins of level 1 have become one of level 2: {3, 0, ...} turns into {0, 1, ...}.
    EXPECT_EQ(Counts(), (std::vector<std::int32_t>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(listener.heard, Not(Contains("maps locked")));
}

}  // namespace
}  // namespace TrackTests
