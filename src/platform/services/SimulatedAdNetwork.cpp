#include "platform/services/SimulatedAdNetwork.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AdService.h"

namespace Platform {

namespace {

constexpr std::string_view kPrecision = "estimated";

}  // namespace

std::optional<SimulatedAdNetwork::RewardedMode> SimulatedAdNetwork::RewardedModeNamed(std::string_view word) {
    if (word == "finish") {
        return RewardedMode::Finish;
    }
    if (word == "skip") {
        return RewardedMode::Skip;
    }
    if (word == "fail") {
        return RewardedMode::Fail;
    }
    if (word == "unavailable") {
        return RewardedMode::Unavailable;
    }
    return std::nullopt;
}

std::optional<SimulatedAdNetwork::InterstitialMode> SimulatedAdNetwork::InterstitialModeNamed(std::string_view word) {
    if (word == "ready") {
        return InterstitialMode::Ready;
    }
    if (word == "none") {
        return InterstitialMode::None;
    }
    return std::nullopt;
}

void SimulatedAdNetwork::Init(std::string_view appKey) {
    if (appKey.empty()) {
        AdService::OnAdLoadFailed().Raise(
            "the advertising service was started without an application key; give the game's ads settings a key");
        return;
    }
    m_AppKey = std::string(appKey);
    m_Initialized = true;
    AdService::OnInitialized().Raise();
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
    return m_Initialized && m_Interstitial == InterstitialMode::Ready;
}

bool SimulatedAdNetwork::IsRewardedAvailable() const {
    return m_Initialized && m_Rewarded != RewardedMode::Unavailable;
}

void SimulatedAdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        Log::Warning("simulated ads: an interstitial was asked for while none is ready; ask IsInterstitialReady first "
                     "(a script makes one ready with 'ad interstitial ready')");
        return;
    }
    ++m_InterstitialsShown;
    AdService::OnInterstitialOpened().Raise();
    ReportImpression("Interstitial", "interstitial", kInterstitialRevenue);
    AdService::OnInterstitialClosed().Raise();
}

void SimulatedAdNetwork::ShowRewarded() {
    if (!IsRewardedAvailable()) {
        Log::Warning("simulated ads: a rewarded advertisement was asked for while none is available; it ends as failed "
                     "(a script makes one available with 'ad rewarded finish')");
        AdService::DeliverRewardedResult(RewardedResult::Failed);
        return;
    }
    if (m_Rewarded == RewardedMode::Fail) {
        AdService::DeliverRewardedResult(RewardedResult::Failed);
        return;
    }
    ++m_RewardedShown;
    ReportImpression("Rewarded", "rewarded", kRewardedRevenue);
    AdService::DeliverRewardedResult(m_Rewarded == RewardedMode::Finish ? RewardedResult::Finished
                                                                        : RewardedResult::Skipped);
}

void SimulatedAdNetwork::LoadBanner() {
    if (!m_Initialized) {
        AdService::OnAdLoadFailed().Raise("the banner was asked for before the advertising service started; call Init first");
        return;
    }
    m_BannerLoaded = true;
    AdService::OnAdLoaded().Raise();
}

void SimulatedAdNetwork::ShowBanner() { m_BannerShown = m_BannerLoaded; }

void SimulatedAdNetwork::HideBanner() { m_BannerShown = false; }

void SimulatedAdNetwork::ReportImpression(std::string_view adUnit, std::string_view placement, double revenue) {
    m_LifetimeRevenue += revenue;
    AdImpressionEvents::Report({std::string(kNetworkName), std::string(adUnit), std::string(placement),
                                std::string(kPrecision), revenue, m_LifetimeRevenue});
}

}  // namespace Platform
