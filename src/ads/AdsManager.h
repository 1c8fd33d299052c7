#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/RewardedStatePopUp.h"
#include "core/SingletonComponent.h"
#include "data/remote/Parameters.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/services/AdServiceEvent.h"
#include "platform/services/IAdService.h"

namespace Korvel::Ads {

// The game's one door to the advertising service: it starts the service, keeps the banner,
// shows an interstitial whenever enough play time has passed since the last one, and shows
// rewarded advertisements for the game's offers, telling the caller how each one ended.
//
// The interstitial timer counts play time only: it moves while the game manager is Playing,
// scaled by the game screen's time multiplier (0 while an offer pop-up waits for an answer).
// It starts at -m_StartInterstitialCooldown once the service is up and the remote texts are in
// (a network may answer before they are read), so the first interstitial waits for both
// cooldowns as tuned; until then neither timer moves.
//
// When an offer listens for "InterstitialReady" on the event bus (the interstitial reward
// pop-up), an interstitial that comes due in play is not shown at once: the manager raises the
// event, once per due interstitial, and the offer's answer either shows it
// (ShowInterstitialForAndroid) or takes its place. Without a listener it is shown as it comes due.
//
// An advertisement is open from the request that shows it (or the ad-break notice before an
// interstitial) until the service says it ended; offers wait for it. A network that answers
// inside the request opens and ends it in one call, which AdsEnded() still counts.
//
// Callbacks are kept after use: a rewarded request without a success callback leaves the
// previous request's success and skip callbacks in place, and they run on its outcome.
class AdsManager : public Core::SingletonComponent<AdsManager> {
public:
    using Callback = std::function<void()>;  // empty: none given

    static constexpr std::string_view kTag = "AdsManager";
    static constexpr float kAdBreakSeconds = 1.0f;
    static constexpr std::string_view kInterstitialReadyEvent = "InterstitialReady";

    // The application key of the build, from the AdsSettings asset; empty without one.
    const std::string& _appKey() const;

    bool m_IsAdsActive = true;
    float m_InterstitialTimer = 0.0f;
    float m_RateUsTimer = 0.0f;
    Platform::Ref<Platform::GameObject> m_BannerLine;
    Platform::Ref<Platform::GameObject> m_AdBreak;
    Platform::Ref<Ads::RewardedStatePopUp> m_RewardStatePopup;
    Platform::Ref<Platform::FeedbackPlayer> m_RewardedSuccessFeedbacks;  // played as a watched advertisement pays out
    Callback onRewardedSuccess;
    Callback onRewardedFailed;
    Callback onRewardedSkipped;
    Callback onInterstitialClosed;
    Callback onInterstitialOpened;

    // Read and written through to the live Parameters on every use.
    float m_InterstitialCooldown() const;
    void m_InterstitialCooldown(float _seconds);
    std::int32_t m_InterstitialStartLevel() const;
    void m_InterstitialStartLevel(std::int32_t _level);
    float m_RateUsCooldown() const;
    void m_RateUsCooldown(float _seconds);
    bool m_InterstitialReady() const;
    bool m_RewardedReady() const;

    // true when an interstitial was shown, or advertisements are off.
    bool ShowInterstitial(Callback _closed = {}, Callback _opened = {});
    // Past the cooldown, with an interstitial ready: the ad-break notice for a second, then
    // ShowInterstitial.
    void ShowInterstitialForAndroid(Callback _closed = {}, Callback _opened = {});
    // false when no rewarded advertisement is available: the not-available pop-up shows and
    // only the failure callback runs. With advertisements off only the success callback runs, at
    // once. Otherwise the outcome comes through RewardedAdResultCallback.
    bool ShowRewarded(Callback _success = {}, Callback _skip = {}, Callback _fail = {});
    void GetInters();
    void GetRewarded();
    void EnableAds();
    void DisableAds();
    void ShowRateUs();

    void RewardedAdResultCallback(Platform::RewardedResult _result);

    // Whether an interstitial (or its ad-break notice) or a rewarded advertisement is on screen.
    bool IsAdOpen() const;
    // How many advertisements have ended since the start, so a caller that looks once a frame
    // also sees one that opened and ended between two looks.
    std::uint32_t AdsEnded() const { return m_AdsEnded; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Subscription = std::optional<Platform::AdServiceEvent<>::ListenerId>;

    void OnOrvaneAdsSdkInitializedEvent();
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnAdsLoaded();
    // The interstitial timer's start, once the service is up and the tuning is final.
    void StartInterstitialTimerOnceTuned();
    // Due: past the cooldown with an interstitial ready, advertisements on.
    bool IsInterstitialDue() const;
    // Raises kInterstitialReadyEvent when an interstitial becomes due; while the timer stands
    // past the cooldown (an offer waits for its answer) it is not raised again.
    void OfferDueInterstitial();
    static bool HasInterstitialOffer();
    // The live record; without a RemoteVariables asset the defaults of a new record.
    Data::Remote::Parameters& LiveParameters();
    const Data::Remote::Parameters& LiveParameters() const;

    Subscription m_InitializedSubscription;
    Subscription m_ShowBannerSubscription;
    Subscription m_LoadFailedSubscription;
    Subscription m_OpenedSubscription;
    Subscription m_ClosedSubscription;
    Subscription m_AdsLoadedSubscription;
    Data::Remote::Parameters m_DefaultParameters;
    bool m_WasInterstitialDue = false;
    bool m_IsInterstitialTimerPending = false;  // the service is up, the remote texts are not yet in
    bool m_IsInterstitialOpen = false;
    bool m_IsRewardedOpen = false;
    std::uint32_t m_AdsEnded = 0;
};

}  // namespace Korvel::Ads
