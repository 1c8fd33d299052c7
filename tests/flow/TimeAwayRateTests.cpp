#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "data/LastSeen.h"
#include "flow/TimeAway.h"
#include "support/FakeWallTime.h"
#include "support/TrackFixture.h"

using Korvel::Flow::TimeAway;

// An absence is paid at the base rate of all maps: a tap or a boost raises the shown rate for a
// moment, never the pay for the hours the player is away.
namespace {

constexpr double kThen = 1'800'000'000.0;

// Map 0 shown, with one riding coin worth 5, two gates and a lap of 10 s: 1 a second untapped;
// maps 1 and 2 earn their stored 2 and 0.5 a second in the background. All maps: 0.5 + 2.5 = 3.
class TimeAwayRateTest : public TestSupport::TrackTest {
protected:
    TimeAwayRateTest() {
        engine.GetAssets().Add(std::make_unique<Korvel::Data::LastSeen>(), Korvel::Core::kAssetFolder);
        Counts() = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        SetGates(0, 2);
        Track().m_MinDistance = 100.0f;
        Record(1).m_SecCoinValue = 2.0f;
        Record(2).m_SecCoinValue = 0.5f;
        Begin();
        Run(0.5f);
        TimeAway::OnStart();  // no file yet: nothing to pay
        Money() = 0;
    }

    std::int64_t PayForAnHourAway() {
        TimeAway::OnPause();
        clock.Advance(3600.0);
        return TimeAway::OnResume()->amount;
    }

    TestSupport::FakeWallTime clock{kThen};
};

}  // namespace

TEST_F(TimeAwayRateTest, AnHourAwayPaysTheBaseRateWhateverRaisedTheShownOne) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        float shown;  // map 0's rate on the screen when the player leaves
    };
    const Case cases[] = {
        {"untapped", [this] { Track().CoinPerSec(1); }, 1.0f},
        {"right after a tap", [this] { Track().SpeedUp(DefaultSpeed() * 2.0f); }, 2.0f},
        {"in a speed boost",
         [this] {
             Track().m_SpeedBoost = true;
             Track().CoinPerSec(1);
         },
         3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        EXPECT_FLOAT_EQ(Record(0).m_SecCoinValue, c.shown);
        EXPECT_FLOAT_EQ(mapManager->BaseRateOfAllMaps(), 3.0f);

        EXPECT_EQ(PayForAnHourAway(), 3600 * 3 / 2) << "half the base rate of all maps for the hour";
    }
}

TEST_F(TimeAwayRateTest, TheBaseRateIsNotedWithTheLastTimeSeenForTheNextStart) {
    Track().SpeedUp(DefaultSpeed() * 2.0f);
    ASSERT_FLOAT_EQ(Korvel::Track::MapManager::RatesOf(player->m_Data).all, 3.5f);

    TimeAway::Remember();  // an autosave right after the tap
    Korvel::Data::LastSeen::Instance()->Flush();

    const nlohmann::json seen = nlohmann::json::parse(std::ifstream(folder / "last_seen.json"));
    EXPECT_FLOAT_EQ(seen.value("m_BaseCoinPerSec", 0.0f), 3.0f);
    EXPECT_EQ(seen.value("m_Seconds", 0.0), kThen);
}
