#pragma once

#include <string_view>

namespace Platform {

// What a rewarded advertisement came to, as the mediation service numbers it.
enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };

// The publisher's advertising SDK as the game sees it: a back-end answers the requests and
// reports what happens through the events and the rewarded-result callback of the AdService
// front. Loading, caching and mediation are the back-end's own business.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual void Init(std::string_view appKey) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Platform
