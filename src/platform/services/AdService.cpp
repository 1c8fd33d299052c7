/*
 * Forwards each request to the one installed back-end and holds the events and the rewarded
 * callback beside it in a single static object. Requests flow from the game through Installed() to
 * the back-end; outcomes come back through the event accessors and DeliverRewardedResult. There is
 * no locking or queueing: a request made before Install is dropped, not replayed later.
 */
#include "platform/services/AdService.h"

#include <utility>

namespace Platform {

namespace {

struct Front {
    std::unique_ptr<IAdService> service;
    AdServiceEvent<> initialized;
    AdServiceEvent<> adLoaded;
    AdServiceEvent<const std::string&> adLoadFailed;
    AdServiceEvent<> interstitialOpened;
    AdServiceEvent<> interstitialClosed;
    AdService::RewardedResultCallback rewardedResult;
};

// Created on first use, so it is ready even for a subscription made during static initialisation.
Front& TheFront() {
    static Front front;
    return front;
}

// A borrowed pointer, null when no back-end is installed. The next Install destroys what it points
// to, so fetch it anew for each call instead of keeping it.
IAdService* Installed() { return TheFront().service.get(); }

}  // namespace

void AdService::Init(std::string_view appKey) {
    if (IAdService* service = Installed()) {
        service->Init(appKey);
    }
}

bool AdService::IsInterstitialReady() {
    const IAdService* service = Installed();
    return service != nullptr && service->IsInterstitialReady();
}

bool AdService::IsRewardedAvailable() {
    const IAdService* service = Installed();
    return service != nullptr && service->IsRewardedAvailable();
}

void AdService::ShowInterstitial() {
    if (IAdService* service = Installed()) {
        service->ShowInterstitial();
    }
}

void AdService::ShowRewarded() {
    if (IAdService* service = Installed()) {
        service->ShowRewarded();
    }
}

void AdService::LoadBanner() {
    if (IAdService* service = Installed()) {
        service->LoadBanner();
    }
}

void AdService::ShowBanner() {
    if (IAdService* service = Installed()) {
        service->ShowBanner();
    }
}

void AdService::HideBanner() {
    if (IAdService* service = Installed()) {
        service->HideBanner();
    }
}

// These references stay valid across Install, which replaces only the service member of Front.
AdServiceEvent<>& AdService::OnInitialized() { return TheFront().initialized; }
AdServiceEvent<>& AdService::OnAdLoaded() { return TheFront().adLoaded; }
AdServiceEvent<const std::string&>& AdService::OnAdLoadFailed() { return TheFront().adLoadFailed; }
AdServiceEvent<>& AdService::OnInterstitialOpened() { return TheFront().interstitialOpened; }
AdServiceEvent<>& AdService::OnInterstitialClosed() { return TheFront().interstitialClosed; }

void AdService::SetRewardedResultCallback(RewardedResultCallback callback) {
    TheFront().rewardedResult = std::move(callback);
}

void AdService::DeliverRewardedResult(RewardedResult result) {
    // A copy: the callback may replace or clear itself while it runs.
    const RewardedResultCallback callback = TheFront().rewardedResult;
    // Calling an empty std::function throws std::bad_function_call, so a result with no callback
    // set is dropped here.
    if (callback) {
        callback(result);
    }
}

// The previous back-end is destroyed by this assignment, while listeners and the rewarded callback
// stay as they were.
void AdService::Install(std::unique_ptr<IAdService> service) { TheFront().service = std::move(service); }

}  // namespace Platform
