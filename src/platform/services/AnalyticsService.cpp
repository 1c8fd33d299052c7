/*
 * Passes events straight through to a single owned back-end on the calling thread. The three level
 * calls share Report and differ only in the progress value they give it; events sent while nothing
 * is installed are lost, not held for later.
 */
#include "platform/services/AnalyticsService.h"

namespace Platform {

namespace {

// Returns the owning pointer by reference so that Install can replace it through the same function
// that the other calls read.
std::unique_ptr<IAnalyticsService>& Installed() {
    static std::unique_ptr<IAnalyticsService> service;
    return service;
}

void Report(LevelProgress progress, std::int32_t level) {
    if (const auto& service = Installed()) {
        service->ReportLevel(progress, level);
    }
}

}  // namespace

void AnalyticsService::CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters) {
    if (const auto& service = Installed()) {
        service->CustomEvent(name, level, parameters);
    }
}

void AnalyticsService::LevelStarted(std::int32_t level) { Report(LevelProgress::Started, level); }
void AnalyticsService::LevelCompleted(std::int32_t level) { Report(LevelProgress::Completed, level); }
void AnalyticsService::LevelFailed(std::int32_t level) { Report(LevelProgress::Failed, level); }

void AnalyticsService::Install(std::unique_ptr<IAnalyticsService> service) { Installed() = std::move(service); }

}  // namespace Platform
