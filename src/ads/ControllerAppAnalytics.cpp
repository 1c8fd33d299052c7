/*
 * Starts the app analytics service once its dependency check succeeds, and forwards advertisement
 * impressions to it as events. Awake launches the check and then subscribes without looking at the
 * check's result. An impression passes through ImpressionParameters and is logged under two names.
 * The handlers are static, so the subscription id is the one piece of state the component holds.
 */
#include "ads/ControllerAppAnalytics.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/services/AppAnalytics.h"

namespace Korvel::Ads {

void ControllerAppAnalytics::Awake() {
    Platform::AppAnalytics::CheckAndFixDependenciesAsync(&ControllerAppAnalytics::OnDependencyCheckCompleted);
    m_ImpressionSubscription = Platform::AdImpressionEvents::Subscribe(&ControllerAppAnalytics::OnImpressionDataReady);
}

void ControllerAppAnalytics::OnDestroy() {
    // The id is empty if Awake never ran, and the reset makes a repeated call do nothing.
    if (m_ImpressionSubscription) {
        Platform::AdImpressionEvents::Unsubscribe(*m_ImpressionSubscription);
        m_ImpressionSubscription.reset();
    }
}

void ControllerAppAnalytics::OnDependencyCheckCompleted(Platform::DependencyStatus _status) {
    // Runs before the status is examined, so collection is switched on even when the check fails
    // and the default instance is not started.
    Platform::AppAnalytics::SetAnalyticsCollectionEnabled(true);
    if (_status == Platform::DependencyStatus::Available) {
        Platform::AppAnalytics::StartDefaultInstance();
        return;
    }
    Platform::Log::Error("Could not resolve all AppAnalytics dependencies: " + std::to_string(static_cast<int>(_status)));
}

std::vector<Platform::AppAnalyticsParameter> ControllerAppAnalytics::ImpressionParameters(
    const Platform::AdImpression& _impression) {
    using Platform::AppAnalytics;
    // An impression without a revenue or lifetime revenue reports 0.0, so the list keeps its
    // length and order whatever the network leaves out.
    return {
        {std::string(AppAnalytics::kParameterAdPlatform), std::string(kMediationPlatform)},
        {std::string(AppAnalytics::kParameterAdSource), _impression.adNetwork},
        {std::string(AppAnalytics::kParameterAdUnitName), _impression.adUnit},
        {std::string(AppAnalytics::kParameterAdFormat), _impression.placement},
        {std::string(AppAnalytics::kParameterCurrency), std::string(kCurrency)},
        {std::string(AppAnalytics::kParameterValue), _impression.revenue.value_or(0.0)},
        {"life_time_revenue", _impression.lifetimeRevenue.value_or(0.0)},
        {"precision", _impression.precision},
    };
}

void ControllerAppAnalytics::OnImpressionDataReady(const Platform::AdImpression& _impression) {
    // Built once and passed to both events, so their values cannot differ.
    const std::vector<Platform::AppAnalyticsParameter> parameters = ImpressionParameters(_impression);
    Platform::AppAnalytics::LogEvent("ad_impression", parameters);
    Platform::AppAnalytics::LogEvent("custom_ad_impression", parameters);
}

}  // namespace Korvel::Ads
