/*
 * Converts both kinds of analytics call into the arguments of AnalyticsLogFile::Append, which adds
 * the time and writes synchronously.
 */
#include "platform/services/DesktopAnalyticsService.h"

namespace Platform {

namespace {

std::string_view EventName(LevelProgress progress) {
    switch (progress) {
        case LevelProgress::Started:
            return "level_started";
        case LevelProgress::Completed:
            return "level_completed";
        case LevelProgress::Failed:
            return "level_failed";
    }
    // Reached only by a value that matches no case above; the event is then still recorded under
    // this name.
    return "level_unknown";
}

}  // namespace

void DesktopAnalyticsService::CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters) {
    // Starts as an empty object, so an event without parameters gives {} and not null. Keys are
    // then added in the order the set holds them.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters.Entries()) {
        params[key] = value;
    }
    m_File.Append(kService, name, level, std::move(params));
}

void DesktopAnalyticsService::ReportLevel(LevelProgress progress, std::int32_t level) {
    m_File.Append(kService, EventName(progress), level, nlohmann::ordered_json::object());
}

}  // namespace Platform
