#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/services/AppAnalyticsParameter.h"

namespace Platform {

// What the dependency check found; any value but Available means the service cannot run.
enum class DependencyStatus : int { Available = 0, Unavailable = 1 };

// The general analytics service as the game sees it.
class IAppAnalytics {
public:
    using DependencyCallback = std::function<void(DependencyStatus status)>;

    virtual ~IAppAnalytics() = default;

    // Checks (and where it can, fixes) what the service needs on this device. The callback runs
    // once, when the check completes - possibly later and on another thread, so it should do no
    // more than enable collection, start the service and log.
    virtual void CheckAndFixDependencies(DependencyCallback onCompleted) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Obtaining the default application instance starts the service.
    virtual void StartDefaultInstance() = 0;
    virtual void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) = 0;
};

}  // namespace Platform
