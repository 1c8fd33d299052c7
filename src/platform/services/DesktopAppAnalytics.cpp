/*
 * Filters events by the collection switch and turns the accepted ones into JSON for the log file.
 */
#include "platform/services/DesktopAppAnalytics.h"

namespace Platform {

void DesktopAppAnalytics::CheckAndFixDependencies(DependencyCallback onCompleted) {
    if (onCompleted) {
        onCompleted(DependencyStatus::Available);  // nothing to install on a desktop
    }
}

void DesktopAppAnalytics::LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) {
    if (!m_CollectionEnabled) {
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AppAnalyticsParameter& parameter : parameters) {
        // The visitor stores whichever type the variant holds, text or number. A repeated key
        // keeps its first position but takes the last value.
        std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
    }
    m_File.Append(kService, name, std::nullopt, std::move(params));
}

}  // namespace Platform
