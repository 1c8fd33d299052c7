/*
 * Answers advertising requests without any network, sending outcomes through AdService and
 * impressions through AdImpressionEvents. Init has to succeed first, since both readiness checks
 * depend on it. One flag then picks the path: a scripted request runs to its outcome inside the
 * call, while a drawn one opens an overlay and gets its outcome later in OnOverlayEnded. The
 * overlay's callback holds a plain pointer to the network, which is why the destructor detaches an
 * overlay that is still open. The banner follows neither path and depends on two flags of its own.
 */
#include "platform/services/SimulatedAdNetwork.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/services/AdImpressionEvents.h"
#include "platform/services/AdService.h"

namespace Platform {

namespace {

constexpr std::string_view kPrecision = "estimated";

// The running engine's real-time clock; none without an engine.
std::optional<double> Now() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? std::optional<double>(engine->GetClock().realtimeSinceStartup) : std::nullopt;
}

}  // namespace

// An overlay that outlives its network reports to nobody.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (SimulatedAdOverlay* overlay = m_Overlay.Get()) {
        overlay->ClearEndCallback();
    }
}

// Leaves an overlay that is already open alone: it still ends through OnOverlayEnded, whatever the
// mode is by then.
void SimulatedAdNetwork::SetRewarded(RewardedMode mode) {
    m_Rewarded = mode;
    m_DrawsOverlays = false;
}

void SimulatedAdNetwork::SetInterstitial(InterstitialMode mode) {
    m_Interstitial = mode;
    m_DrawsOverlays = false;
}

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
        // Returns before touching any state, so an empty key does not undo an earlier successful
        // start.
        AdService::OnAdLoadFailed().Raise(
            "the advertising service was started without an application key; give the game's ads settings a key");
        return;
    }
    m_AppKey = std::string(appKey);
    m_Initialized = true;
    // Started at 10.0 on the clock, both kinds are ready from 12.0. Without an engine the sum is
    // just 2.0, but IsLoaded then answers false anyway.
    const double loaded = Now().value_or(0.0) + kLoadSeconds;
    m_InterstitialReadyAt = loaded;
    m_RewardedReadyAt = loaded;
    // Raised last, so a listener that asks for an advertisement at once finds the network started.
    AdService::OnInitialized().Raise();
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
    if (m_DrawsOverlays) {
        return m_Initialized && IsLoaded(m_InterstitialReadyAt);
    }
    return m_Initialized && m_Interstitial == InterstitialMode::Ready;
}

bool SimulatedAdNetwork::IsRewardedAvailable() const {
    if (m_DrawsOverlays) {
        return m_Initialized && IsLoaded(m_RewardedReadyAt);
    }
    return m_Initialized && m_Rewarded != RewardedMode::Unavailable;
}

// Needs a clock, a reached load time (the exact moment counts) and no open overlay. The overlay
// test covers both kinds, so a rewarded advertisement cannot open on top of an interstitial.
bool SimulatedAdNetwork::IsLoaded(double readyAt) const {
    const std::optional<double> now = Now();
    return now && *now >= readyAt && !m_Overlay;
}

void SimulatedAdNetwork::ShowInterstitial() {
    // A refused interstitial only logs: neither opened nor closed is raised, so a caller must not
    // wait for closed without checking readiness first.
    if (!IsInterstitialReady()) {
        Log::Warning("simulated ads: an interstitial was asked for while none is ready; ask IsInterstitialReady first "
                     "(a script makes one ready with 'ad interstitial ready')");
        return;
    }
    ++m_InterstitialsShown;
    AdService::OnInterstitialOpened().Raise();
    ReportImpression("Interstitial", "interstitial", kInterstitialRevenue);
    // The mode is read after the events above, so a listener that changes it there decides how
    // this advertisement goes on.
    if (m_DrawsOverlays) {
        OpenOverlay(SimulatedAdOverlay::Kind::Interstitial);
        return;
    }
    AdService::OnInterstitialClosed().Raise();
}

void SimulatedAdNetwork::ShowRewarded() {
    if (!IsRewardedAvailable()) {
        Log::Warning("simulated ads: a rewarded advertisement was asked for while none is available; it ends as failed "
                     "(a script makes one available with 'ad rewarded finish')");
        AdService::DeliverRewardedResult(RewardedResult::Failed);
        return;
    }
    // A scripted failure counts as not seen: it leaves before the counter and the impression, so
    // it adds no revenue.
    if (!m_DrawsOverlays && m_Rewarded == RewardedMode::Fail) {
        AdService::DeliverRewardedResult(RewardedResult::Failed);
        return;
    }
    ++m_RewardedShown;
    ReportImpression("Rewarded", "rewarded", kRewardedRevenue);
    if (m_DrawsOverlays) {
        OpenOverlay(SimulatedAdOverlay::Kind::Rewarded);
        return;
    }
    AdService::DeliverRewardedResult(m_Rewarded == RewardedMode::Finish ? RewardedResult::Finished
                                                                        : RewardedResult::Skipped);
}

// Capturing the kind lets OnOverlayEnded tell which load time to restart.
void SimulatedAdNetwork::OpenOverlay(SimulatedAdOverlay::Kind kind) {
    m_Overlay = SimulatedAdOverlay::Open(
        kind, [this, kind](SimulatedAdOverlay::Ending ending) { OnOverlayEnded(kind, ending); });
}

// The next one of the kind loads from now; the outcome is told last, since the caller may ask
// for the next advertisement at once.
void SimulatedAdNetwork::OnOverlayEnded(SimulatedAdOverlay::Kind kind, SimulatedAdOverlay::Ending ending) {
    // The overlay destroys itself only after this callback, so the reference is dropped here
    // first. Dropping it after the outcome would also lose a new overlay that a listener had just
    // opened.
    m_Overlay.Reset();
    // Only the kind just shown reloads: an interstitial closed at 30.0 is ready again at 32.0, and
    // the rewarded load time stays as it was.
    const double reloaded = Now().value_or(0.0) + kLoadSeconds;
    if (kind == SimulatedAdOverlay::Kind::Interstitial) {
        m_InterstitialReadyAt = reloaded;
        AdService::OnInterstitialClosed().Raise();
        return;
    }
    m_RewardedReadyAt = reloaded;
    AdService::DeliverRewardedResult(ending == SimulatedAdOverlay::Ending::Finished ? RewardedResult::Finished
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

// A request before the banner has loaded is not remembered; ShowBanner has to be called again
// after LoadBanner.
void SimulatedAdNetwork::ShowBanner() { m_BannerShown = m_BannerLoaded; }

// The banner stays loaded, so a later ShowBanner works without another load.
void SimulatedAdNetwork::HideBanner() { m_BannerShown = false; }

void SimulatedAdNetwork::ReportImpression(std::string_view adUnit, std::string_view placement, double revenue) {
    // Added before the report, so the lifetime figure includes this impression: an interstitial
    // (0.012) and then a rewarded one (0.025) report 0.012 and 0.037.
    m_LifetimeRevenue += revenue;
    AdImpressionEvents::Report({std::string(kNetworkName), std::string(adUnit), std::string(placement),
                                std::string(kPrecision), revenue, m_LifetimeRevenue});
}

}  // namespace Platform
