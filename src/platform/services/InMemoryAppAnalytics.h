#pragma once

#include <string>
#include <vector>

#include "platform/services/IAppAnalytics.h"

namespace Platform {

// The general analytics service for tests: records every call and sends nothing. A dependency
// check stays pending until the test completes it with the status it wants to try.
class InMemoryAppAnalytics : public IAppAnalytics {
public:
    struct Event {
        std::string name;
        std::vector<AppAnalyticsParameter> parameters;
    };

    void CheckAndFixDependencies(DependencyCallback onCompleted) override { m_PendingChecks.push_back(std::move(onCompleted)); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { m_CollectionSwitches.push_back(enabled); }
    void StartDefaultInstance() override { ++m_DefaultInstanceStarts; }
    void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) override {
        m_Events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    // Completes every pending check with `status`, in the order they were asked for.
    void CompleteDependencyChecks(DependencyStatus status);

    std::size_t PendingDependencyChecks() const { return m_PendingChecks.size(); }
    const std::vector<bool>& CollectionSwitches() const { return m_CollectionSwitches; }
    int DefaultInstanceStarts() const { return m_DefaultInstanceStarts; }
    const std::vector<Event>& Events() const { return m_Events; }

private:
    std::vector<DependencyCallback> m_PendingChecks;
    std::vector<bool> m_CollectionSwitches;
    int m_DefaultInstanceStarts = 0;
    std::vector<Event> m_Events;
};

}  // namespace Platform
