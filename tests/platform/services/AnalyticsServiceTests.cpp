/*
 * Checks the analytics parameter set and the two static front ends that pass their calls to an
 * installed service. An installed service stays in place across tests, so those that install a
 * recorder put null back at the end. Without a service, calls are dropped and a dependency check
 * is answered with Unavailable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsParameterSet.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "platform/services/InMemoryAppAnalytics.h"

using Platform::AnalyticsParameterSet;
using Platform::AnalyticsService;
using Platform::AppAnalytics;
using Platform::DependencyStatus;

TEST(AnalyticsParameterSetTest, SettingChainsAndAKeySetAgainKeepsItsPlace) {
    AnalyticsParameterSet parameters;
    parameters.Set("MapID", 1).Set("Stage", 4).Set("MapID", 2);

    ASSERT_EQ(parameters.Entries().size(), 2u);
    // MapID was set to 1 and then to 2: the new value replaces the old one in first place and adds
    // no second entry.
    EXPECT_EQ(parameters.Entries()[0], (AnalyticsParameterSet::Entry{"MapID", 2}));
    EXPECT_EQ(parameters.Find("Stage"), std::optional<std::int64_t>(4));
    EXPECT_EQ(parameters.Find("Missing"), std::nullopt);
}

TEST(AnalyticsServiceTest, SendsToTheInstalledServiceAndNowhereWithoutOne) {
    AnalyticsService::Install(nullptr);
    AnalyticsService::LevelStarted(1);  // nowhere, and no harm

    auto service = std::make_unique<Platform::InMemoryAnalyticsService>();
    // Taken before the move, which leaves `service` null. The recorder itself stays where it is,
    // so the reference still reaches it after Install.
    const Platform::InMemoryAnalyticsService& recorded = *service;
    AnalyticsService::Install(std::move(service));
    AnalyticsService::CustomEvent("rw_income_boost", 3, AnalyticsService::NewParameters().Set("MapID", 2));
    AnalyticsService::LevelFailed(3);

    // Only the calls made after Install are there; LevelStarted from before was not kept for later
    // delivery.
    ASSERT_EQ(recorded.Calls().size(), 2u);
    EXPECT_EQ(recorded.Calls()[0].name, "rw_income_boost");
    EXPECT_EQ(recorded.Calls()[0].parameters.Find("MapID"), std::optional<std::int64_t>(2));
    EXPECT_EQ(recorded.Calls()[1].progress, Platform::LevelProgress::Failed);
    AnalyticsService::Install(nullptr);
}

TEST(AppAnalyticsTest, WithoutAServiceTheDependencyCheckSaysUnavailableAtOnce) {
    AppAnalytics::Install(nullptr);
    std::vector<DependencyStatus> statuses;

    AppAnalytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) { statuses.push_back(status); });
    AppAnalytics::LogEvent("ad_impression", {});

    // The callback has run before the check returned, so a caller gets its answer even without a
    // service.
    EXPECT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::Unavailable});
}

TEST(AppAnalyticsTest, TheRecorderCompletesChecksWhenTheTestSaysSo) {
    auto service = std::make_unique<Platform::InMemoryAppAnalytics>();
    Platform::InMemoryAppAnalytics& recorded = *service;
    AppAnalytics::Install(std::move(service));
    std::vector<DependencyStatus> statuses;

    AppAnalytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) { statuses.push_back(status); });
    EXPECT_TRUE(statuses.empty());
    recorded.CompleteDependencyChecks(DependencyStatus::Available);
    // The completion above used up the one pending check, so this status reaches no callback.
    recorded.CompleteDependencyChecks(DependencyStatus::Unavailable);  // nothing pending any more

    EXPECT_EQ(statuses, std::vector<DependencyStatus>{DependencyStatus::Available});
    AppAnalytics::Install(nullptr);
}
