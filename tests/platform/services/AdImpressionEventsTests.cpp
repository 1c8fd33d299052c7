/*
 * Subscribes listeners to ad impression reports and checks who is called, in which order, and what
 * unsubscribing changes. The listeners are held statically and outlast a test, so each test
 * removes its own; one left behind would refer to local variables that are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AdImpressionEvents.h"

using Platform::AdImpression;
using Platform::AdImpressionEvents;

namespace {

AdImpression OfUnit(std::string unit) {
    AdImpression impression;
    impression.adUnit = std::move(unit);
    return impression;
}

}  // namespace

TEST(AdImpressionEventsTest, ListenersHearReportsInOrderUntilTheyUnsubscribe) {
    std::vector<std::string> heard;
    const auto first = AdImpressionEvents::Subscribe([&](const AdImpression& i) { heard.push_back("first " + i.adUnit); });
    const auto second = AdImpressionEvents::Subscribe([&](const AdImpression& i) { heard.push_back("second " + i.adUnit); });

    AdImpressionEvents::Report(OfUnit("a"));
    AdImpressionEvents::Unsubscribe(first);
    AdImpressionEvents::Report(OfUnit("b"));
    AdImpressionEvents::Unsubscribe(second);
    AdImpressionEvents::Report(OfUnit("c"));

    // Report a reaches both listeners, b only the second, and c none.
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "second b"}));
    EXPECT_EQ(AdImpressionEvents::ListenerCount(), 0u);
}

TEST(AdImpressionEventsTest, AListenerUnsubscribedDuringAReportIsNotCalledAgain) {
    std::vector<std::string> heard;
    // Declared ahead of the first listener, which captures it by reference. The id is read only
    // when a report arrives, after the second Subscribe has set it.
    AdImpressionEvents::ListenerId second = 0;
    const auto first = AdImpressionEvents::Subscribe([&](const AdImpression&) {
        heard.push_back("first");
        AdImpressionEvents::Unsubscribe(second);  // e.g. the first one tears the second one down
    });
    second = AdImpressionEvents::Subscribe([&](const AdImpression&) { heard.push_back("second"); });

    AdImpressionEvents::Report({});

    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    AdImpressionEvents::Unsubscribe(first);
}
