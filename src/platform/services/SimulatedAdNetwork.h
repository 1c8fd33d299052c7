#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/IAdService.h"

namespace Platform {

// The desktop's advertising network: no advertisement is fetched, the host (a script, a test)
// says what is available and how a rewarded advertisement ends.
//
// Does:
// - Init: starts with any non-empty application key and raises "initialised"; an empty key is
//   refused with "failed to load" and nothing is ever ready.
// - Readiness and outcomes as set: rewarded finish | skip | fail | unavailable, interstitial
//   ready | none. A setting holds for every later request until it is changed. Nothing is ready
//   until it is set (and the network has started), so headless runs are deterministic.
// - Answers at once, inside the request: ShowInterstitial raises opened, reports the
//   impression and raises closed; ShowRewarded reports the impression (finish, skip) and hands
//   over the outcome. A rewarded request with nothing available ends as Failed, so a caller
//   never waits for an outcome that cannot come.
// - LoadBanner raises "advertisement loaded" (or "failed to load" before the start); the banner
//   shows once loaded and asked to.
// - One AdImpressionEvents report per interstitial or rewarded advertisement seen, with a fixed
//   revenue per kind and the lifetime revenue of this network.
// Does not (yet): draw the overlays with their countdown, skip and close; load over time (the
// window's simulated load); report banner impressions.
class SimulatedAdNetwork : public IAdService {
public:
    enum class RewardedMode { Finish, Skip, Fail, Unavailable };
    enum class InterstitialMode { Ready, None };

    static constexpr std::string_view kNetworkName = "SimulatedNetwork";
    static constexpr double kInterstitialRevenue = 0.012;
    static constexpr double kRewardedRevenue = 0.025;

    // The words of the script commands "ad rewarded ..." and "ad interstitial ..."; none for
    // any other word.
    static std::optional<RewardedMode> RewardedModeNamed(std::string_view word);
    static std::optional<InterstitialMode> InterstitialModeNamed(std::string_view word);

    explicit SimulatedAdNetwork(RewardedMode rewarded = RewardedMode::Unavailable,
                                InterstitialMode interstitial = InterstitialMode::None)
        : m_Rewarded(rewarded), m_Interstitial(interstitial) {}

    void SetRewarded(RewardedMode mode) { m_Rewarded = mode; }
    void SetInterstitial(InterstitialMode mode) { m_Interstitial = mode; }

    void Init(std::string_view appKey) override;
    bool IsInterstitialReady() const override;
    bool IsRewardedAvailable() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsInitialized() const { return m_Initialized; }
    const std::string& AppKey() const { return m_AppKey; }
    bool IsBannerShown() const { return m_BannerShown; }
    int InterstitialsShown() const { return m_InterstitialsShown; }
    int RewardedShown() const { return m_RewardedShown; }
    double LifetimeRevenue() const { return m_LifetimeRevenue; }

private:
    void ReportImpression(std::string_view adUnit, std::string_view placement, double revenue);

    RewardedMode m_Rewarded;
    InterstitialMode m_Interstitial;
    bool m_Initialized = false;
    std::string m_AppKey;
    bool m_BannerLoaded = false;
    bool m_BannerShown = false;
    int m_InterstitialsShown = 0;
    int m_RewardedShown = 0;
    double m_LifetimeRevenue = 0.0;
};

}  // namespace Platform
