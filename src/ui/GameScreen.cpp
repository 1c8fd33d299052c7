/*
 * Runs the screen shown during play: it sells track actions, times the pop-up offers and counts
 * down boost cooldowns. Show starts a single routine that goes through the offers in order, and
 * Hide stops it. AddCoin, Merge and Income all go through Sell, which either completes the press
 * at once or waits for a rewarded advertisement. The cooldown routines keep their entries in
 * m_CoolingDown, which IsCoolingDown reads and OnDisable restores and empties.
 */
#include "ui/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "ui/CompletedScreen.h"
#include "ui/PopUpScript.h"
#include "ui/PrestigePopUp.h"
#include "ui/TutorialManager.h"
#include "ui/UnlockCarScript.h"
#include "ui/WelcomeBackPopUp.h"

namespace Korvel::UI {

namespace {

// An action for Sell: false means a plain press, true a finished advertisement. The track is
// looked up at the call, so a rewarded coin goes to the track shown when the advertisement ends.
// Without remote variables the reward is 1.
void AddCoinsTo(bool rewarded) {
    if (Track::PlatformController* track = Track::MapManager::ShownTrack()) {
        if (!rewarded) {
            track->AddCoinBtn();
            return;
        }
        const auto* remote = Data::RemoteVariables::Instance();
        track->AddCoinAmount(remote != nullptr ? remote->m_Parameters.m_RewardedAddCoinAmount : 1);
    }
}

void MergeOn(bool) {
    if (Track::PlatformController* track = Track::MapManager::ShownTrack()) {
        track->Merge();
    }
}

// Income changes nothing on the track, but Sell calls its action unconditionally and so needs one.
void NothingOnTrack(bool) {}

std::uint32_t AdsEnded() {
    const Ads::AdsManager* ads = Ads::AdsManager::Instance();
    return ads != nullptr ? ads->AdsEnded() : 0;
}

}  // namespace

void GameScreen::Awake() {
    EventScreen<GameScreen>::Awake();
    if (Instance() == this) {
        Track::TrackListener::Listen(&m_Hud);
    }
    if (auto* tutorials = UI::TutorialManager::Instance(); tutorials != nullptr && !tutorials->m_Tutorials.empty()) {
        tutorials->m_Tutorials.front().m_TutorialObject = m_Tutorial;
    }
}

// An offer whose boost runs or cools down gives its turn to the next one in order.
Platform::Routine GameScreen::IEPopUpShow() {
    // A copy, because the iterators below live across many frames and must not depend on the
    // member list staying unchanged.
    const std::vector<Platform::Ref<UI::PopUpScript>> popUps = m_PopUpScripts;
    // Game time since the last thing that holds offers back; the screen has just come up.
    float quiet = 0.0f;
    std::uint32_t adsEnded = AdsEnded();
    for (auto popUp = popUps.begin(); popUp != popUps.end(); ++popUp) {
        // Two clocks run here. This one starts anew for each offer and is scaled by
        // m_TimeMultiplier, so a delay of 30 at multiplier 0.5 takes 60 seconds. The quiet clock
        // is unscaled and carries over from offer to offer.
        float elapsed = 0.0f;
        for (;;) {
            quiet += Platform::Time::DeltaTime();
            // Comparing the count of ended advertisements also catches one that opened and closed
            // between two checks.
            if (IsOfferHeld() || AdsEnded() != adsEnded) {
                quiet = 0.0f;
                adsEnded = AdsEnded();
            }
            const auto* remote = Data::RemoteVariables::Instance();
            const bool due = elapsed >= (remote != nullptr ? remote->m_Parameters.m_PopUpDelay : 0.0f);
            if (due && quiet >= kOfferPauseSeconds) {
                break;
            }
            // Once due, the offer keeps its turn and waits only for the quiet time.
            if (!due) {
                elapsed += Platform::Time::DeltaTime() * m_TimeMultiplier;
            }
            co_await Platform::NextFrame();
        }
        // Skips empty and unavailable offers without another wait. With A, B and C in the list and
        // B cooling down, C appears at the end of B's wait, and the routine then finishes.
        popUp = std::find_if(popUp, popUps.end(), [](const auto& offer) { return offer && offer->IsOffered(); });
        if (popUp == popUps.end()) {
            break;
        }
        (*popUp)->ShowUnlock();
    }
}

void GameScreen::CooldownStart(float _Cooldown, Platform::Ref<Platform::GameObject> _BoostButton,
                               Platform::Ref<Platform::Text> _Label) {
    StartRoutine(IE_CooldownStart(_Cooldown, std::move(_BoostButton), std::move(_Label)), "IE_CooldownStart");
}

bool GameScreen::IsCardOpen() const {
    const auto open = [](const Platform::Ref<Platform::GameObject>& body) { return body && body->IsActiveSelf(); };
    // An unlock card that is still pending counts as open, so offers are held back before it
    // appears.
    const UI::UnlockCarScript* unlock = m_UnlockCarScript.Get();
    return (unlock != nullptr && (open(unlock->m_Container) || unlock->IsShowPending())) ||
           std::ranges::any_of(m_PopUpScripts, [&open](const auto& offer) { return offer && open(offer->m_Container); });
}

bool GameScreen::IsOfferHeld() const {
    const Ads::AdsManager* ads = Ads::AdsManager::Instance();
    const UI::WelcomeBackPopUp* welcome = UI::WelcomeBackPopUp::Instance();
    const UI::CompletedScreen* completed = UI::CompletedScreen::Instance();
    // A pop-up waiting for its answer stops the game's timers: the interstitial reward pop-up
    // is one, and has no card here.
    const UI::PrestigePopUp* prestige = UI::PrestigePopUp::Instance();
    // A manager or screen that does not exist holds nothing back.
    return IsCardOpen() || m_TimeMultiplier <= 0.0f || (ads != nullptr && ads->IsAdOpen()) ||
           (welcome != nullptr && welcome->IsShown()) || (prestige != nullptr && prestige->IsShown()) ||
           (completed != nullptr && completed->m_State == ScreenState::Shown);
}

bool GameScreen::IsCoolingDown(const Platform::GameObject* _BoostButton) const {
    // Null is refused first, since a cooldown started without a button is listed under null.
    return _BoostButton != nullptr && std::ranges::find(m_CoolingDown, _BoostButton, &Cooling::button) != m_CoolingDown.end();
}

namespace {

// Accepts null and objects without a CoreButton, so callers can pass Get() unchecked.
void SetPressable(Platform::GameObject* button, bool pressable) {
    if (auto* core = button != nullptr ? button->GetComponent<UI::CoreButton>() : nullptr) {
        core->SetInteractable(pressable);
    }
}

}  // namespace

// Undoes what a cooldown did to its button and label. It goes through the Refs; the entry's raw
// pointer serves only as a search key.
void GameScreen::Restore(const Cooling& _cooling) {
    SetPressable(_cooling.object.Get(), true);
    if (Platform::Text* label = _cooling.label.Get()) {
        label->m_Text = _cooling.text;
    }
}

Platform::Routine GameScreen::IE_CooldownStart(float _Cooldown, Platform::Ref<Platform::GameObject> _BoostButton,
                                               Platform::Ref<Platform::Text> _Label) {
    Platform::Log::Info("cooldown timer start");
    Platform::GameObject* button = _BoostButton.Get();
    // The label's text is saved here, before the countdown overwrites it.
    m_CoolingDown.push_back({button, _BoostButton, _Label, _Label ? _Label->m_Text : std::string()});
    if (button != nullptr) {
        button->SetActive(true);
    }
    SetPressable(button, false);
    float remaining = _Cooldown;
    while (remaining > 0.0f) {
        if (Platform::Text* label = _Label.Get()) {
            // Rounded up, so 2.1 seconds left reads 3 and the last number shown is 1, not 0.
            label->m_Text = "READY IN " + std::to_string(static_cast<int>(std::ceil(remaining))) + "s";
        }
        remaining -= Platform::Time::DeltaTime();
        co_await Platform::NextFrame();
    }
    // Searched for again rather than remembered, because other cooldowns may have added or erased
    // entries while this one waited.
    const auto cooling = std::ranges::find(m_CoolingDown, button, &Cooling::button);
    if (cooling != m_CoolingDown.end()) {
        Restore(*cooling);
        m_CoolingDown.erase(cooling);
    }
}

void GameScreen::OnDisable() {
    EventScreen<GameScreen>::OnDisable();
    // The cooldowns end with the screen's routines; their boosts are on offer again.
    for (const Cooling& cooling : m_CoolingDown) {
        Restore(cooling);
    }
    // The stopped routines no longer reach their own erase, so the list is emptied here.
    m_CoolingDown.clear();
}

void GameScreen::OnDestroy() {
    EventScreen<GameScreen>::OnDestroy();
    // The listener holds the address of m_Hud, which goes away with this screen.
    Track::TrackListener::StopListening(&m_Hud);
}

void GameScreen::Show() {
    EventScreen<GameScreen>::Show();
    // One timer at a time: a show after a show restarts it rather than running two.
    StopRoutine(m_PopUpTimer);
    m_PopUpTimer = StartRoutine(IEPopUpShow(), "IEPopUpShow");
    if (Platform::Text* label = m_AddCoinValueTxt.Get()) {
        if (auto* remote = Data::RemoteVariables::Instance()) {
            label->m_Text = "X" + std::to_string(remote->m_Parameters.m_RewardedAddCoinAmount);
        }
    }
}

void GameScreen::Hide() {
    EventScreen<GameScreen>::Hide();
    // No offers outside play.
    StopRoutine(m_PopUpTimer);
}

// The face shown at the press decides the path. On the plain face the action runs and then the
// button's own click. On the rewarded face nothing is given until the advertisement succeeds; a
// skip or a failure only sends its event, and without an ads manager the press does nothing.
void GameScreen::Sell(const Platform::Ref<UI::PropertyBtn_new>& button, TrackAction action, const OfferEvents& events) {
    if (!button) {
        return;
    }
    if (!button->IsRewardedFaceShown()) {
        action(false);
        button->OnClick();
        return;
    }
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The button may be gone by the time the advertisement ends.
    ads->ShowRewarded(
        [button, action, success = events.success] {
            // Runs even if the button is gone, so the track's part of the reward is still given.
            action(true);
            if (button) {
                button->GrantRewarded();
            }
            // The event names are captured by value, because the callers pass a temporary that is
            // gone once the press has been handled.
            Ads::AnalyticsReporter::SendCustomEvent(success);
        },
        [skip = events.skip] { Ads::AnalyticsReporter::SendCustomEvent(skip); },
        [fail = events.fail] { Ads::AnalyticsReporter::SendCustomEvent(fail); });
}

void GameScreen::AddCoin() {
    Sell(m_AddCoinProperty, AddCoinsTo, {"rw_unlock_add_coin", "rw_unlock_add_coin_skip", "rw_unlock_add_coin_fail"});
}

void GameScreen::Merge() {
    // Between a merge and the next merge check the button may still show: it sells nothing then.
    if (const Track::PlatformController* track = Track::MapManager::ShownTrack(); track == nullptr || !track->CanMerge()) {
        return;
    }
    Sell(m_MergeProperty, MergeOn, {"rw_unlock_merge", "rw_unlock_merge_skip", "rw_unlock_merge_fail"});
}

void GameScreen::Income() {
    // Unlike Merge, this does not ask for a shown track.
    Sell(m_IncomeProperty, NothingOnTrack, {"rw_unlock_income", "rw_unlock_income_skip", "rw_unlock_income_fail"});
}

// This and the decrease below change the in-game coin by the same kDebugCoinStep, and do nothing
// without player data.
void GameScreen::OnClickIncreaseCoin() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->IncreaseInGameCoin(kDebugCoinStep);
    }
}

void GameScreen::OnClickDecreaseCoin() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->DecreaseInGameCoin(kDebugCoinStep);
    }
}

}  // namespace Korvel::UI
