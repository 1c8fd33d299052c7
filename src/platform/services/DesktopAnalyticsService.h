#pragma once

#include <filesystem>

#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/IAnalyticsService.h"

namespace Platform {

// The publisher's analytics on desktop: each call becomes one "analytics" line of the analytics
// record (AnalyticsLogFile): custom events with their level and integer parameters, and level
// reports as "level_started", "level_completed" and "level_failed" with the level and no params.
// Does not: batch, send anything over a network, or keep a session.
class DesktopAnalyticsService : public IAnalyticsService {
public:
    static constexpr std::string_view kService = "analytics";

    explicit DesktopAnalyticsService(std::filesystem::path file) : m_File(std::move(file)) {}

    void CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters) override;
    void ReportLevel(LevelProgress progress, std::int32_t level) override;

private:
    AnalyticsLogFile m_File;
};

}  // namespace Platform
