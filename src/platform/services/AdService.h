#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/AdServiceEvent.h"
#include "platform/services/IAdService.h"

namespace Platform {

// Static front of the advertising SDK. The host installs the back-end it chose (the simulated
// network on desktop, a test's own); until then, and after Install(nullptr), nothing is ready,
// requests do nothing and no event is raised. The events and the rewarded-result callback live
// here, not in the back-end, so a subscription survives a change of back-end; back-ends raise
// them through the same accessors and DeliverRewardedResult.
class AdService {
public:
    using RewardedResultCallback = std::function<void(RewardedResult result)>;

    static void Init(std::string_view appKey);
    static bool IsInterstitialReady();
    static bool IsRewardedAvailable();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();

    static AdServiceEvent<>& OnInitialized();
    static AdServiceEvent<>& OnAdLoaded();
    static AdServiceEvent<const std::string&>& OnAdLoadFailed();  // the reason
    static AdServiceEvent<>& OnInterstitialOpened();
    static AdServiceEvent<>& OnInterstitialClosed();

    // One callback at a time; an empty one clears it.
    static void SetRewardedResultCallback(RewardedResultCallback callback);
    // For back-ends: hands the outcome of a rewarded advertisement to the callback, if any.
    static void DeliverRewardedResult(RewardedResult result);

    static void Install(std::unique_ptr<IAdService> service);
};

}  // namespace Platform
