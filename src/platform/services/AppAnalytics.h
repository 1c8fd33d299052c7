#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/services/AppAnalyticsParameter.h"
#include "platform/services/IAppAnalytics.h"

namespace Platform {

// Static front of the general analytics service, with its standard parameter keys. The host
// installs the back-end it chose; with none installed events go nowhere and the dependency
// check completes at once as Unavailable, so the game says that no service is there.
class AppAnalytics {
public:
    static constexpr std::string_view kParameterAdPlatform = "ad_platform";
    static constexpr std::string_view kParameterAdSource = "ad_source";
    static constexpr std::string_view kParameterAdUnitName = "ad_unit_name";
    static constexpr std::string_view kParameterAdFormat = "ad_format";
    static constexpr std::string_view kParameterCurrency = "currency";
    static constexpr std::string_view kParameterValue = "value";

    static void CheckAndFixDependenciesAsync(IAppAnalytics::DependencyCallback onCompleted);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void StartDefaultInstance();
    static void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters);

    static void Install(std::unique_ptr<IAppAnalytics> service);
};

}  // namespace Platform
