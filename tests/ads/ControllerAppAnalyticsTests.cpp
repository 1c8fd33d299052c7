/*
 * Checks the component that starts app analytics and forwards ad impressions to it, using an
 * in-memory service. Creating the component begins a dependency check that the test completes by
 * hand, with the status it wants; only an available status starts the default instance. The
 * component also listens for impressions from its creation until it is destroyed, and turns each
 * report into two events with the same parameters. Impressions are forwarded even while the
 * dependency check is pending, as the impression tests do not complete it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/ControllerAppAnalytics.h"
#include "platform/object/GameObject.h"
#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/InMemoryAppAnalytics.h"
#include "support/EngineFixture.h"

using Korvel::Ads::ControllerAppAnalytics;
using Platform::AdImpression;
using Platform::AdImpressionEvents;
using Platform::DependencyStatus;

namespace {

class ControllerAppAnalyticsTest : public TestSupport::EngineTest {
protected:
    ControllerAppAnalyticsTest() {
        auto service = std::make_unique<Platform::InMemoryAppAnalytics>();
        analytics = service.get();
        Platform::AppAnalytics::Install(std::move(service));
    }
    // Removes the recorder from the global service, so it does not stay installed for the next
    // test.
    ~ControllerAppAnalyticsTest() override { Platform::AppAnalytics::Install(nullptr); }

    // Left to the tests to call, so one of them can count the impression listeners before the
    // component exists.
    ControllerAppAnalytics& Create() {
        return Platform::GameObject::Create("AppAnalytics").AddComponent<ControllerAppAnalytics>();
    }

    // Keeps the keys in their recorded order, so comparing them checks the order as well as the
    // names.
    static std::vector<std::string> Keys(const std::vector<Platform::AppAnalyticsParameter>& parameters) {
        std::vector<std::string> keys;
        for (const auto& parameter : parameters) {
            keys.push_back(parameter.key);
        }
        return keys;
    }

    Platform::InMemoryAppAnalytics* analytics = nullptr;
};

TEST_F(ControllerAppAnalyticsTest, OnCreationChecksTheDependenciesAndStartsTheServiceWhenAvailable) {
    Create();
    ASSERT_EQ(analytics->PendingDependencyChecks(), 1u);
    // The check is still pending here, and the default instance must not start before its answer.
    EXPECT_EQ(analytics->DefaultInstanceStarts(), 0);

    analytics->CompleteDependencyChecks(DependencyStatus::Available);

    EXPECT_EQ(analytics->CollectionSwitches(), std::vector<bool>{true});
    EXPECT_EQ(analytics->DefaultInstanceStarts(), 1);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}

TEST_F(ControllerAppAnalyticsTest, UnresolvedDependenciesAreAnErrorWithTheStatus) {
    Create();

    analytics->CompleteDependencyChecks(DependencyStatus::Unavailable);

    // Collection is switched on even though the dependencies are unavailable; only the start of
    // the default instance depends on the status.
    EXPECT_EQ(analytics->CollectionSwitches(), std::vector<bool>{true});
    EXPECT_EQ(analytics->DefaultInstanceStarts(), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 1);
    // The number at the end is the status written as an integer, 1 for Unavailable.
    EXPECT_EQ(log.Lines().back().condition, "Could not resolve all AppAnalytics dependencies: 1");
}

TEST_F(ControllerAppAnalyticsTest, AnImpressionIsReportedTwiceWithTheSameEightParameters) {
    Create();

    // Precision comes before the two revenue figures in the report but last among the parameters,
    // so the values must be matched by name, not by position in this list.
    AdImpressionEvents::Report({"SimNetwork", "rewarded_main", "Rewarded", "exact", 0.0125, 1.5});

    const auto& events = analytics->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "ad_impression");
    EXPECT_EQ(events[1].name, "custom_ad_impression");
    EXPECT_EQ(events[0].parameters, events[1].parameters);
    EXPECT_EQ(Keys(events[0].parameters), (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                                                     "currency", "value", "life_time_revenue", "precision"}));
    // Listed in the order of the keys above, since the loop pairs them by index. Text and numbers
    // are held in one variant, so a figure sent as text would not compare equal.
    const std::vector<std::variant<std::string, double>> values = {
        std::string("SimulatedAds"), std::string("SimNetwork"), std::string("rewarded_main"), std::string("Rewarded"),
        std::string("USD"), 0.0125, 1.5, std::string("exact")};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(events[0].parameters[i].value, values[i]) << events[0].parameters[i].key;
    }
}

TEST_F(ControllerAppAnalyticsTest, AnImpressionWithoutRevenueFiguresReportsZero) {
    Create();

    AdImpressionEvents::Report({"SimNetwork", "inter_main", "Interstitial", "undisclosed", std::nullopt, std::nullopt});

    const auto& events = analytics->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters, events[1].parameters);
    // Positions 5 and 6 are "value" and "life_time_revenue"; an absent figure is sent as the
    // number 0.0, so the event keeps its eight parameters.
    EXPECT_EQ(events[0].parameters[5].value, (std::variant<std::string, double>(0.0)));
    EXPECT_EQ(events[0].parameters[6].value, (std::variant<std::string, double>(0.0)));
}

TEST_F(ControllerAppAnalyticsTest, ADestroyedComponentHearsNoMoreImpressions) {
    const std::size_t before = AdImpressionEvents::ListenerCount();
    ControllerAppAnalytics& controller = Create();
    EXPECT_EQ(AdImpressionEvents::ListenerCount(), before + 1);

    Platform::Object::Destroy(&controller.GetGameObject());
    // Lets the destruction go through before the next impression is reported.
    Step();
    AdImpressionEvents::Report({"SimNetwork", "inter_main", "Interstitial", "exact", 0.01, 0.01});

    // Compared with the count taken at the start rather than with zero, so listeners that were
    // there before do not disturb the test.
    EXPECT_EQ(AdImpressionEvents::ListenerCount(), before);
    EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
