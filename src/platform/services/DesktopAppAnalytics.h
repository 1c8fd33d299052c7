#pragma once

#include <filesystem>

#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/IAppAnalytics.h"

namespace Platform {

// The general analytics service on desktop: each logged event becomes one "app" line of the
// analytics record (AnalyticsLogFile) with its parameters, texts as strings and values as
// numbers, in the order given.
// Implements: the dependency check (completes at once, on the calling thread, as Available);
// the collection switch (while off, events are dropped; it starts on). Starting the default
// instance does nothing: events are written from the start.
// Does not: queue events, keep user properties or sessions, or send anything over a network.
class DesktopAppAnalytics : public IAppAnalytics {
public:
    static constexpr std::string_view kService = "app";

    explicit DesktopAppAnalytics(std::filesystem::path file) : m_File(std::move(file)) {}

    void CheckAndFixDependencies(DependencyCallback onCompleted) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { m_CollectionEnabled = enabled; }
    void StartDefaultInstance() override {}
    void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) override;

private:
    AnalyticsLogFile m_File;
    bool m_CollectionEnabled = true;
};

}  // namespace Platform
