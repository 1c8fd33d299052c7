/*
 * Checks what the analytics reporter passes on to the installed service and what it writes to the
 * console. Custom events read the level and the map from the player record and turn their
 * zero-based indices into numbers from one; level reports take their number from the caller. The
 * fixture installs an in-memory service that records the calls, and each test adds the player
 * record itself if it needs one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "ads/AnalyticsReporter.h"
#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "support/EngineFixture.h"

using Korvel::Ads::AnalyticsReporter;
using Platform::LevelProgress;

namespace {

class AnalyticsReporterTest : public TestSupport::EngineTest {
protected:
    AnalyticsReporterTest() {
        auto service = std::make_unique<Platform::InMemoryAnalyticsService>();
        analytics = service.get();
        Platform::AnalyticsService::Install(std::move(service));
    }
    ~AnalyticsReporterTest() override { Platform::AnalyticsService::Install(nullptr); }

    // Called by the tests rather than the constructor, because one test depends on the record
    // being absent. The asset registry owns the record.
    Korvel::Data::PlayerData& AddPlayerData() {
        return static_cast<Korvel::Data::PlayerData&>(engine.GetAssets().Add(std::make_unique<Korvel::Data::PlayerData>(),
                                                                             Korvel::Core::kAssetFolder));
    }

    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. With too many calls the check fails and the last call is returned.
    const Platform::InMemoryAnalyticsService::Call& OnlyCall() const {
        EXPECT_EQ(analytics->Calls().size(), 1u);
        return analytics->Calls().back();
    }

    Platform::InMemoryAnalyticsService* analytics = nullptr;
};

TEST_F(AnalyticsReporterTest, ACustomEventCarriesTheLevelNumberAndTheActiveMapNumber) {
    Korvel::Data::PlayerData& player = AddPlayerData();
    player.m_Data.m_CurrentLevelIndex = 4;
    player.m_Data.m_ActiveMapIndex = 0;

    AnalyticsReporter::SendCustomEvent("rw_speed_boost");

    const auto& call = OnlyCall();
    EXPECT_FALSE(call.progress);
    EXPECT_EQ(call.name, "rw_speed_boost");
    EXPECT_EQ(call.level, 5);
    EXPECT_EQ(call.parameters.Entries().size(), 1u) << "MapID is the one parameter";
    EXPECT_EQ(call.parameters.Find("MapID"), std::optional<std::int64_t>(1));
    // The number after "Level" in the console line is the map number 1, not the level 5 that goes
    // to the service.
    EXPECT_EQ(log.Lines().back().condition, "rw_speed_boost Level1");
}

TEST_F(AnalyticsReporterTest, AMapUnlockNamesTheMapBeingUnlocked) {
    Korvel::Data::PlayerData& player = AddPlayerData();
    player.m_Data.m_ActiveMapIndex = 0;

    // A map number passed in is used as it is: index 0 plus 2 gives map 2, the one after the
    // active map 1. Without the argument the event would carry MapID 1.
    AnalyticsReporter::SendCustomEvent("unlock_new_map", player.m_Data.m_ActiveMapIndex + 2);

    const auto& call = OnlyCall();
    EXPECT_EQ(call.name, "unlock_new_map");
    EXPECT_EQ(call.level, 1);
    EXPECT_EQ(call.parameters.Find("MapID"), std::optional<std::int64_t>(2));
    EXPECT_EQ(log.Lines().back().condition, "unlock_new_map Level2");
}

TEST_F(AnalyticsReporterTest, TheInterstitialRewardEventsGoWithoutAConsoleLine) {
    AddPlayerData().m_Data.m_ActiveMapIndex = 1;

    AnalyticsReporter::SendCustomEvent("interstitial_rewarded_success", AnalyticsReporter::ConsoleLine::Omit);

    EXPECT_EQ(OnlyCall().parameters.Find("MapID"), std::optional<std::int64_t>(2));
    EXPECT_FALSE(log.Contains("interstitial_rewarded_success"));
}

TEST_F(AnalyticsReporterTest, TheLargestSavedIndexDoesNotOverflow) {
    Korvel::Data::PlayerData& player = AddPlayerData();
    player.m_Data.m_CurrentLevelIndex = std::numeric_limits<std::int32_t>::max();
    player.m_Data.m_ActiveMapIndex = std::numeric_limits<std::int32_t>::max();

    AnalyticsReporter::SendCustomEvent("rw_income_boost");

    // Index plus one would overflow a 32-bit integer here, so the level is held at 2147483647.
    EXPECT_EQ(OnlyCall().level, std::numeric_limits<std::int32_t>::max());
}

// An event without its level and map is dropped rather than sent with made-up numbers, and one
// error names the event and the cause.
TEST_F(AnalyticsReporterTest, WithoutThePlayerRecordNothingIsSentAndTheErrorSaysWhy) {
    AnalyticsReporter::SendCustomEvent("rw_special_coin");

    EXPECT_TRUE(analytics->Calls().empty());
    EXPECT_EQ(log.Count(Platform::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("rw_special_coin is not sent: no PlayerData asset"));
}

// No player record is added, yet all three reports arrive: they don't depend on it. The number is
// passed on unchanged, so 4 stays 4, unlike the saved index of a custom event.
TEST_F(AnalyticsReporterTest, LevelReportsCarryOnlyTheLevelNumber) {
    AnalyticsReporter::ReportLevelStarted(3);
    AnalyticsReporter::ReportLevelCompleted(3);
    AnalyticsReporter::ReportLevelFailed(4);

    const auto& calls = analytics->Calls();
    // Stops the test on a wrong count, because the lines below index into the calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].progress, LevelProgress::Started);
    EXPECT_EQ(calls[1].progress, LevelProgress::Completed);
    EXPECT_EQ(calls[2].progress, LevelProgress::Failed);
    EXPECT_EQ(calls[2].level, 4);
    for (const auto& call : calls) {
        EXPECT_TRUE(call.parameters.Entries().empty());
    }
}

}  // namespace
