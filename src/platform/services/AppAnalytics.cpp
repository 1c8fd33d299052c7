/*
 * Hands each call to the installed back-end, or drops it when there is none; only the dependency
 * check still answers in that case.
 */
#include "platform/services/AppAnalytics.h"

namespace Platform {

namespace {

std::unique_ptr<IAppAnalytics>& Installed() {
    static std::unique_ptr<IAppAnalytics> service;
    return service;
}

}  // namespace

void AppAnalytics::CheckAndFixDependenciesAsync(IAppAnalytics::DependencyCallback onCompleted) {
    if (const auto& service = Installed()) {
        // The callback is passed on even when empty, so a back-end has to test it before calling.
        service->CheckAndFixDependencies(std::move(onCompleted));
    } else if (onCompleted) {
        // Runs before this function returns, so the caller's state must be ready for the callback
        // beforehand.
        onCompleted(DependencyStatus::Unavailable);
    }
}

void AppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    if (const auto& service = Installed()) {
        service->SetAnalyticsCollectionEnabled(enabled);
    }
}

void AppAnalytics::StartDefaultInstance() {
    if (const auto& service = Installed()) {
        service->StartDefaultInstance();
    }
}

// The span only borrows the parameters, so a back-end that needs them after the call must copy
// them.
void AppAnalytics::LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) {
    if (const auto& service = Installed()) {
        service->LogEvent(name, parameters);
    }
}

void AppAnalytics::Install(std::unique_ptr<IAppAnalytics> service) { Installed() = std::move(service); }

}  // namespace Platform
