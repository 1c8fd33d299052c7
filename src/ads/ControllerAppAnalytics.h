#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/services/AdImpression.h"
#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AppAnalyticsParameter.h"
#include "platform/services/IAppAnalytics.h"

namespace Korvel::Ads {

// Reports the revenue of every advertisement impression to the general analytics service, as
// "ad_impression" and then "custom_ad_impression" with the same eight parameters. Lives for the
// whole game: it starts the service when created and hears impressions from then on. The
// subscription ends only when the component is destroyed, so a report never reaches freed memory.
class ControllerAppAnalytics : public Platform::Component {
public:
    // The mediation platform that delivers the impressions: the game's own simulated network.
    static constexpr std::string_view kMediationPlatform = "SimulatedAds";
    static constexpr std::string_view kCurrency = "USD";

    void Awake() override;
    void OnDestroy() override;

private:
    // The parameters of an impression, in the order the reports carry them.
    static std::vector<Platform::AppAnalyticsParameter> ImpressionParameters(const Platform::AdImpression& _impression);
    // May run on a worker thread: it touches nothing of this component.
    static void OnDependencyCheckCompleted(Platform::DependencyStatus _status);
    static void OnImpressionDataReady(const Platform::AdImpression& _impression);

    std::optional<Platform::AdImpressionEvents::ListenerId> m_ImpressionSubscription;
};

}  // namespace Korvel::Ads
