#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/services/IAdService.h"
#include "platform/services/SimulatedAdOverlay.h"

namespace Platform {

// The desktop's advertising network: no advertisement is fetched. Two ways to answer:
// - Scripted (from the start): the host (a script, a test) says what is available and how a
//   rewarded advertisement ends, and the network answers at once, inside the request, so
//   headless runs are deterministic.
// - Drawn (UseDrawnOverlays, the window's): both kinds become ready a short simulated load after
//   the start and after each one shown, and are shown on a SimulatedAdOverlay that the player
//   ends; the outcome comes when the player presses its button. A script's or test's setting
//   (SetRewarded, SetInterstitial) turns the network back to scripted, for both kinds.
//
// Does:
// - Init: starts with any non-empty application key and raises "initialised"; an empty key is
//   refused with "failed to load" and nothing is ever ready.
// - Scripted readiness and outcomes as set: rewarded finish | skip | fail | unavailable,
//   interstitial ready | none. A setting holds for every later request until it is changed.
//   Nothing is ready until it is set (and the network has started).
// - Scripted answers: ShowInterstitial raises opened, reports the impression and raises closed;
//   ShowRewarded reports the impression (finish, skip) and hands over the outcome.
// - Drawn answers: opened and the impression at the request, closed (interstitial) or Finished /
//   Skipped (rewarded) when the overlay ends. Neither kind is ready while an overlay is open.
// - A rewarded request with nothing available ends as Failed at once, so a caller never waits
//   for an outcome that cannot come.
// - LoadBanner raises "advertisement loaded" (or "failed to load" before the start); the banner
//   shows once loaded and asked to.
// - One AdImpressionEvents report per interstitial or rewarded advertisement seen, with a fixed
//   revenue per kind and the lifetime revenue of this network.
// Does not: draw the banner; fail a load in drawn mode; report banner impressions.
class SimulatedAdNetwork : public IAdService {
public:
    enum class RewardedMode { Finish, Skip, Fail, Unavailable };
    enum class InterstitialMode { Ready, None };

    static constexpr std::string_view kNetworkName = "SimulatedNetwork";
    static constexpr double kInterstitialRevenue = 0.012;
    static constexpr double kRewardedRevenue = 0.025;
    static constexpr double kLoadSeconds = 2.0;  // real time, drawn mode

    // The words of the script commands "ad rewarded ..." and "ad interstitial ..."; none for
    // any other word.
    static std::optional<RewardedMode> RewardedModeNamed(std::string_view word);
    static std::optional<InterstitialMode> InterstitialModeNamed(std::string_view word);

    explicit SimulatedAdNetwork(RewardedMode rewarded = RewardedMode::Unavailable,
                                InterstitialMode interstitial = InterstitialMode::None)
        : m_Rewarded(rewarded), m_Interstitial(interstitial) {}
    ~SimulatedAdNetwork() override;

    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Each also makes the network scripted.
    void SetRewarded(RewardedMode mode);
    void SetInterstitial(InterstitialMode mode);
    void UseDrawnOverlays() { m_DrawsOverlays = true; }
    bool DrawsOverlays() const { return m_DrawsOverlays; }
    // The overlay on screen, if any (drawn mode).
    SimulatedAdOverlay* GetOpenOverlay() const { return m_Overlay.Get(); }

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
    // Drawn mode: loaded by the engine's real-time clock, and no overlay open.
    bool IsLoaded(double readyAt) const;
    void OpenOverlay(SimulatedAdOverlay::Kind kind);
    void OnOverlayEnded(SimulatedAdOverlay::Kind kind, SimulatedAdOverlay::Ending ending);

    RewardedMode m_Rewarded;
    InterstitialMode m_Interstitial;
    bool m_DrawsOverlays = false;
    bool m_Initialized = false;
    double m_InterstitialReadyAt = 0.0;  // on the engine's real-time clock
    double m_RewardedReadyAt = 0.0;
    Ref<SimulatedAdOverlay> m_Overlay;
    std::string m_AppKey;
    bool m_BannerLoaded = false;
    bool m_BannerShown = false;
    int m_InterstitialsShown = 0;
    int m_RewardedShown = 0;
    double m_LifetimeRevenue = 0.0;
};

}  // namespace Platform
