/*
 * Turns the advertising service's events and the passing of play time into banners, interstitials
 * and rewarded advertisements. Awake subscribes and starts the service; its initialized event adds
 * the remaining listeners, arms the interstitial timer and asks for a banner. From then on
 * LateUpdate advances the timers and either raises the offer event or starts the ad-break notice,
 * which leads to ShowInterstitial. Requests store their callbacks and mark the advertisement open,
 * and the service's closing or result event clears the mark, counts the end and runs the callback.
 * OnDisable and OnDestroy each take back a part of the subscriptions.
 */
#include "ads/AdsManager.h"

#include <string>
#include <utility>

#include "ads/AdsSettings.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/Utilities.h"
#include "data/RemoteVariables.h"
#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/services/AdService.h"
#include "ui/GameScreen.h"

namespace Korvel::Ads {

namespace {

using Platform::AdService;

// An unset reference is skipped, so a scene may leave out the banner line or the ad-break notice.
void SetActive(const Platform::Ref<Platform::GameObject>& _object, bool _active) {
    if (_object) {
        _object->SetActive(_active);
    }
}

// A copy runs, so a callback that makes a new request (and so replaces itself) stays alive.
void Invoke(const AdsManager::Callback& _callback) {
    if (const AdsManager::Callback call = _callback) {
        call();
    }
}

// Forgetting the id makes a second call do nothing, so teardown may run whether or not the service
// ever came up.
template <class Event>
void Unsubscribe(Event& _event, std::optional<Platform::AdServiceEvent<>::ListenerId>& _subscription) {
    if (_subscription) {
        _event.Unsubscribe(*_subscription);
        _subscription.reset();
    }
}

// The old listener goes first, so a repeated initialized event leaves one listener per
// subscription and a closed interstitial is not counted twice.
template <class Event, class Listener>
void Resubscribe(Event& _event, std::optional<Platform::AdServiceEvent<>::ListenerId>& _subscription,
                 Listener _listener) {
    Unsubscribe(_event, _subscription);
    _subscription = _event.Subscribe(std::move(_listener));
}

float TimeMultiplier() {
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    return screen != nullptr ? screen->m_TimeMultiplier : 1.0f;
}

bool IsPlaying() {
    const Flow::GameManager* game = Flow::GameManager::Instance();
    return game != nullptr && game->m_State == Flow::GameManager::State::Playing;
}

}  // namespace

const std::string& AdsManager::_appKey() const {
    // The function returns a reference, so the empty key needs storage that outlives the call.
    static const std::string none;
    const AdsSettings* settings = AdsSettings::Instance();
    return settings != nullptr ? settings->m_AppKey : none;
}

// Returned by reference so that the setters change the live record. Values written to the defaults
// stay there and are not carried over if a RemoteVariables instance appears later.
Data::Remote::Parameters& AdsManager::LiveParameters() {
    Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? remote->m_Parameters : m_DefaultParameters;
}

const Data::Remote::Parameters& AdsManager::LiveParameters() const {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? remote->m_Parameters : m_DefaultParameters;
}

float AdsManager::m_InterstitialCooldown() const { return LiveParameters().m_InterstitialCooldown; }
void AdsManager::m_InterstitialCooldown(float _seconds) { LiveParameters().m_InterstitialCooldown = _seconds; }
std::int32_t AdsManager::m_InterstitialStartLevel() const { return LiveParameters().m_InterstitialStartLevel; }
void AdsManager::m_InterstitialStartLevel(std::int32_t _level) { LiveParameters().m_InterstitialStartLevel = _level; }
float AdsManager::m_RateUsCooldown() const { return LiveParameters().m_RateUsCooldown; }
void AdsManager::m_RateUsCooldown(float _seconds) { LiveParameters().m_RateUsCooldown = _seconds; }
bool AdsManager::m_InterstitialReady() const { return AdService::IsInterstitialReady(); }
bool AdsManager::m_RewardedReady() const { return AdService::IsRewardedAvailable(); }

void AdsManager::Awake() {
    SingletonComponent::Awake();
    if (_appKey().empty()) {
        Core::Logger::LogError(kTag, "no application key: add an AdsSettings asset with a valid m_AppKey to "
                                     "content/assets/Programming/Assets/AdsSettings.json");
    }
    // Subscribed before the service starts, and the banner line hidden first: a network may
    // answer within Init.
    SetActive(m_BannerLine, false);
    // This listener shows the banner itself and stays until OnDestroy; OnAdsLoaded, added once the
    // service is up, handles the line that goes with it.
    Resubscribe(AdService::OnAdLoaded(), m_ShowBannerSubscription, [] { AdService::ShowBanner(); });
    Resubscribe(AdService::OnAdLoadFailed(), m_LoadFailedSubscription,
                [](const std::string& _reason) { Core::Logger::Log(kTag, "Ads Load Failed : " + _reason); });
    Resubscribe(AdService::OnInitialized(), m_InitializedSubscription, [this] { OnOrvaneAdsSdkInitializedEvent(); });
    AdService::Init(_appKey());
}

void AdsManager::OnOrvaneAdsSdkInitializedEvent() {
    Core::Logger::Log(kTag, "AdSdk Init");
    AdService::SetRewardedResultCallback([this](Platform::RewardedResult _result) { RewardedAdResultCallback(_result); });
    Resubscribe(AdService::OnInterstitialOpened(), m_OpenedSubscription, [this] { OnInterstitialOpened(); });
    Resubscribe(AdService::OnInterstitialClosed(), m_ClosedSubscription, [this] { OnInterstitialClosed(); });
    Resubscribe(AdService::OnAdLoaded(), m_AdsLoadedSubscription, [this] { OnAdsLoaded(); });
    m_RateUsTimer = 0.0f;
    m_IsInterstitialTimerPending = true;
    StartInterstitialTimerOnceTuned();
    // Comes last because a network may answer inside the call, and OnAdsLoaded must already be
    // subscribed to hear it.
    AdService::LoadBanner();
}

void AdsManager::StartInterstitialTimerOnceTuned() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    // Without a RemoteVariables instance there is nothing to wait for, and the timer starts from
    // the default record.
    if (!m_IsInterstitialTimerPending || (remote != nullptr && !remote->m_IsReady)) {
        return;
    }
    // With a start cooldown of 30 and an interstitial cooldown of 60, the timer runs from -30 to
    // past 60, so the first interstitial comes due after just over 90 seconds of play at
    // multiplier 1.
    m_InterstitialTimer = -LiveParameters().m_StartInterstitialCooldown;
    m_IsInterstitialTimerPending = false;
}

void AdsManager::LateUpdate() {
    StartInterstitialTimerOnceTuned();
    if (m_IsInterstitialTimerPending || !IsPlaying()) {
        return;
    }
    const float dt = Platform::Time::DeltaTime();
    // Only this timer is scaled: at multiplier 0 it stands still while the rate-us timer goes on
    // by the full frame time.
    m_InterstitialTimer += dt * TimeMultiplier();
    m_RateUsTimer += dt;
    if (HasInterstitialOffer()) {
        OfferDueInterstitial();
        return;
    }
    ShowInterstitialForAndroid();
}

bool AdsManager::IsInterstitialDue() const {
    // The comparison is strict, as in ShowInterstitial, so a timer equal to the cooldown is not
    // yet due.
    return m_IsAdsActive && m_InterstitialTimer > m_InterstitialCooldown() && AdService::IsInterstitialReady();
}

// Raises the event on the change from not due to due: frames reading no, yes, yes, no, yes raise
// it twice. If a listener resets the timer inside the event, the flag still ends this frame true,
// and the next call clears it.
void AdsManager::OfferDueInterstitial() {
    const bool due = IsInterstitialDue();
    if (due && !m_WasInterstitialDue) {
        Core::EventManager::TriggerEvent(kInterstitialReadyEvent, {});
    }
    m_WasInterstitialDue = due;
}

bool AdsManager::HasInterstitialOffer() {
    const Core::EventManager* bus = Core::EventManager::Instance();
    if (bus == nullptr || !bus->EventDictionary) {
        return false;
    }
    const auto chain = bus->EventDictionary->find(kInterstitialReadyEvent);
    // An entry can exist with no listener in it, and such an entry must not hold the interstitial
    // back.
    return chain != bus->EventDictionary->end() && !chain->second.empty();
}

void AdsManager::ShowInterstitialForAndroid(Callback _closed, Callback _opened) {
    if (!IsInterstitialDue()) {
        return;
    }
    SetActive(m_AdBreak, true);
    // Requested on every frame of the notice's second; the first to run resets the timer and
    // the later ones only hide the notice again.
    const Platform::Ref<AdsManager> self = this;
    // The manager may be gone when the delay ends, so the call holds a Ref and looks it up again
    // instead of capturing this.
    Core::Utilities::DelayedCall(kAdBreakSeconds, [self, _closed, _opened] {
        if (AdsManager* manager = self.Get()) {
            SetActive(manager->m_AdBreak, false);
            manager->ShowInterstitial(_closed, _opened);
        }
    });
}

bool AdsManager::ShowInterstitial(Callback _closed, Callback _opened) {
    if (!m_IsAdsActive) {
        return true;
    }
    if (!(m_InterstitialTimer > m_InterstitialCooldown())) {
        return false;
    }
    // The cooldown restarts even if no interstitial turns out to be ready, so a caller that gets
    // false here has to wait it out again.
    m_InterstitialTimer = 0.0f;
    if (!AdService::IsInterstitialReady()) {
        return false;
    }
    // Stored only once the request is sure to go out; a refused request leaves the earlier
    // callbacks untouched.
    if (_closed) {
        onInterstitialClosed = std::move(_closed);
    }
    if (_opened) {
        onInterstitialOpened = std::move(_opened);
    }
    // Set before the service is called: a network that opens and closes inside the call clears the
    // flag there, and setting it afterwards would leave the advertisement open for good.
    m_IsInterstitialOpen = true;
    AdService::ShowInterstitial();
    m_InterstitialTimer = 0.0f;
    return true;
}

void AdsManager::OnInterstitialOpened() {
    Core::Logger::Log(kTag, "Interstitial Opened");
    m_IsInterstitialOpen = true;
    m_InterstitialTimer = 0.0f;
    Invoke(onInterstitialOpened);
}

void AdsManager::OnInterstitialClosed() {
    Core::Logger::Log(kTag, "Interstitial Closed");
    // The state is settled before the callback runs, because the callback may request another
    // advertisement whose open flag must not be cleared afterwards.
    m_IsInterstitialOpen = false;
    ++m_AdsEnded;
    m_InterstitialTimer = 0.0f;
    Invoke(onInterstitialClosed);
}

void AdsManager::OnAdsLoaded() {
    Core::Logger::Log(kTag, "On Ads Loaded");
    SetActive(m_BannerLine, m_IsAdsActive);
}

bool AdsManager::ShowRewarded(Callback _success, Callback _skip, Callback _fail) {
    if (!m_IsAdsActive) {
        Invoke(_success);
        return true;
    }
    // The reset comes before the availability check, so a request that finds no rewarded
    // advertisement also pushes the next interstitial back.
    if (LiveParameters().m_IsRewardResetInter) {
        m_InterstitialTimer = 0.0f;
    }
    if (AdService::IsRewardedAvailable()) {
        // The skip callback follows the success callback: given alone it is ignored, and a success
        // callback without one clears the earlier skip callback.
        if (_success) {
            onRewardedSuccess = std::move(_success);
            onRewardedSkipped = std::move(_skip);
        }
        if (_fail) {
            onRewardedFailed = std::move(_fail);
        }
        m_IsRewardedOpen = true;
        AdService::ShowRewarded();
        return true;
    }
    Platform::Log::Info("Rewarded Is Not Ready");
    if (Ads::RewardedStatePopUp* popUp = m_RewardStatePopup.Get()) {
        popUp->Show();
    }
    // Runs the caller's own callback directly; the stored failure callback is neither run nor
    // replaced.
    Invoke(_fail);
    return false;
}

void AdsManager::RewardedAdResultCallback(Platform::RewardedResult _result) {
    // Ended before the callbacks run: one of them may ask for the next advertisement.
    m_IsRewardedOpen = false;
    ++m_AdsEnded;
    switch (_result) {
        case Platform::RewardedResult::Failed:
            Core::Logger::Log(kTag, "Rewarded Fail");
            Invoke(onRewardedFailed);
            break;
        case Platform::RewardedResult::Skipped:
            Core::Logger::Log(kTag, "Rewarded Skip");
            Invoke(onRewardedSkipped);
            break;
        case Platform::RewardedResult::Finished:
            Core::Logger::Log(kTag, "Rewarded Success");
            // Restarts the cooldown from the end of a watched advertisement as well; a failed or
            // skipped one keeps only the reset made at the request.
            if (LiveParameters().m_IsRewardResetInter) {
                m_InterstitialTimer = 0.0f;
            }
            if (Platform::FeedbackPlayer* feedback = m_RewardedSuccessFeedbacks.Get()) {
                feedback->PlayFeedbacks();
            }
            Invoke(onRewardedSuccess);
            break;
    }
}

bool AdsManager::IsAdOpen() const {
    // The notice counts as open because the interstitial flag is not set until the notice's delay
    // has passed.
    return m_IsInterstitialOpen || m_IsRewardedOpen || (m_AdBreak && m_AdBreak->IsActiveSelf());
}

void AdsManager::GetInters() { ShowInterstitial(); }

void AdsManager::GetRewarded() { ShowRewarded(); }

void AdsManager::EnableAds() {
    m_IsAdsActive = true;
    AdService::ShowBanner();
}

// Blocks new interstitials and makes rewarded requests succeed at once. The timers keep counting,
// so an interstitial may be due as soon as advertisements are enabled again.
void AdsManager::DisableAds() {
    m_IsAdsActive = false;
    AdService::HideBanner();
}

void AdsManager::ShowRateUs() {}

void AdsManager::OnDisable() {
    // Unsubscribed, the manager would never hear the open advertisement end.
    m_IsInterstitialOpen = false;
    m_IsRewardedOpen = false;
    Unsubscribe(AdService::OnInitialized(), m_InitializedSubscription);
    // The stored callback captures this, so it is replaced with an empty one before the manager
    // can go away.
    AdService::SetRewardedResultCallback({});
    Unsubscribe(AdService::OnInterstitialOpened(), m_OpenedSubscription);
    Unsubscribe(AdService::OnInterstitialClosed(), m_ClosedSubscription);
    Unsubscribe(AdService::OnAdLoaded(), m_AdsLoadedSubscription);
}

// The service's lists outlive the scene: what the start subscribed leaves with the manager.
void AdsManager::OnDestroy() {
    Unsubscribe(AdService::OnAdLoaded(), m_ShowBannerSubscription);
    Unsubscribe(AdService::OnAdLoadFailed(), m_LoadFailedSubscription);
}

}  // namespace Korvel::Ads
