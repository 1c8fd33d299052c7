/*
 * Turns what the track and its maps announce into changes on the game screen, and passes presses
 * and touches back to them. Boost events find their button, panel, countdown and label through one
 * table of member pointers, and rate events find their label by map index. Handlers that add
 * listeners keep the returned ids and remove them when called again with false, so the calls have
 * to come in pairs. The listeners themselves hold a Ref and ask it at each event who is to receive
 * it.
 */
#include "ui/HudBinding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PrestigeProgress.h"
#include "flow/LevelManager.h"
#include "platform/ui/RectTransform.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "track/PlayerController.h"
#include "ui/CoinSec.h"
#include "ui/DisplayNumbers.h"
#include "ui/GameScreen.h"
#include "ui/MasteryToast.h"
#include "ui/TutorialManager.h"
#include "ui/NextMapBtn.h"
#include "ui/OptionalUi.h"
#include "ui/PrestigePopUp.h"
#include "ui/UnlockCarScript.h"

namespace Korvel::UI {

namespace {

// An unset Ref gives null here, so a caller needs one test for the object instead of one for the
// Ref and one for the button.
template <class B>
Platform::GameObject* ObjectOf(const Platform::Ref<B>& button) {
    return button ? &button->GetGameObject() : nullptr;
}

// A pill of the HUD shows while it has something to say.
void ShowPill(const Platform::Ref<Platform::GameObject>& pill, const Platform::Ref<Platform::Text>& text, const std::string& words) {
    SetText(text, words);
    SetActive(pill, !words.empty());
}

void Play(const Platform::Ref<Platform::FeedbackPlayer>& feedbacks) {
    if (Platform::FeedbackPlayer* feedback = feedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
}

// Without a level manager or a button this does nothing, and the button keeps the state it has.
void CheckInteractable(const Platform::Ref<UI::PropertyBtn_new>& button, bool interactable) {
    auto* levels = Flow::LevelManager::Instance();
    if (levels != nullptr && button) {
        levels->CheckInteractable(*button, interactable);
    }
}

}  // namespace

// The numeric value of BoostKind picks the row, so the rows must stand in that enum's order; two
// swapped rows would let one boost's events drive another's button and panel. The entries are
// pointers to members, resolved against m_Screen at each use, so a part assigned to the screen
// later is still found.
const HudBinding::BoostParts HudBinding::kBoostParts[Track::kBoostKindCount] = {
    {&GameScreen::m_SpeedBoostBtn, &GameScreen::m_SpeedBoostPanel, &GameScreen::m_SpeedBoostCountDownTxt,
     &GameScreen::m_SpeedBoostBtnTxt},
    {&GameScreen::m_IncomeBoostBtn, &GameScreen::m_IncomeBoostPanel, &GameScreen::m_IncomeBoostCountDownTxt,
     &GameScreen::m_IncomeBoostBtnTxt},
    {&GameScreen::m_AddSpecialCoinBtn, &GameScreen::m_AddSpecialCoinPanel, &GameScreen::m_AddSpecialCoinCountDownTxt,
     &GameScreen::m_AddSpecialCoinBtnTxt},
};

// Only the reference is kept: GameScreen builds this binding as one of its own members, so the
// screen is still under construction here and must not be used yet.
HudBinding::HudBinding(GameScreen& _screen) : m_Screen(_screen) {}

const HudBinding::BoostParts& HudBinding::PartsOf(Track::BoostKind _kind) const {
    // There is no range check, so the kind must be one of the first kBoostKindCount values.
    return kBoostParts[static_cast<std::size_t>(_kind)];
}

UI::CoreButton* HudBinding::BoostButton(Track::BoostKind _kind) const { return (m_Screen.*PartsOf(_kind).button).Get(); }

// Null stands for a negative index, an index past the list and an empty entry alike, so callers
// test one pointer. With three labels, index 2 gives the last one and index 3 gives null.
CoinSec* HudBinding::RateLabel(std::int32_t _mapIndex) const {
    const auto& labels = m_Screen.m_CoinSecList;
    return _mapIndex >= 0 && static_cast<std::size_t>(_mapIndex) < labels.size() ? labels[static_cast<std::size_t>(_mapIndex)].Get()
                                                                                : nullptr;
}

void HudBinding::TrackShown(Track::PlatformController& _track, bool _shown) {
    if (_shown) {
        Wire(_track);
    } else {
        Unwire(_track);
    }
    if (CoinSec* label = RateLabel(_track.m_MapIndex)) {
        if (_shown) {
            label->Select();
        } else {
            label->DeSelect();
        }
    }
}

// Adds a click listener to each boost button the screen has and files the ids under the track's
// address, so two tracks can be wired at the same time and taken off one by one. It does not look
// for an earlier entry: wiring a track twice in a row would send it two requests for each press.
void HudBinding::Wire(Track::PlatformController& _track) {
    Wired wired{&_track, {}};
    for (std::size_t kind = 0; kind < Track::kBoostKindCount; ++kind) {
        if (UI::CoreButton* button = BoostButton(static_cast<Track::BoostKind>(kind))) {
            const Platform::Ref<Track::PlatformController> track(&_track);
            // The Ref is captured by value and asked at each press, so the listener does not
            // depend on the reference passed to Wire.
            wired.listeners[kind] = button->m_OnClick.AddListener([track, kind] {
                if (Track::PlatformController* shown = track.Get()) {
                    shown->RequestBoost(static_cast<Track::BoostKind>(kind));
                }
            });
        }
    }
    m_Wired.push_back(wired);
}

void HudBinding::Unwire(const Track::PlatformController& _track) {
    // The track's address is the key. A track without an entry leaves here, and the listeners of
    // other tracks stay on the buttons.
    const auto wired = std::ranges::find(m_Wired, &_track, &Wired::track);
    if (wired == m_Wired.end()) {
        return;
    }
    for (std::size_t kind = 0; kind < Track::kBoostKindCount; ++kind) {
        if (UI::CoreButton* button = BoostButton(static_cast<Track::BoostKind>(kind))) {
            button->m_OnClick.RemoveListener(wired->listeners[kind]);
        }
    }
    // The loop above reads the ids through this iterator, so the entry can go only after it.
    m_Wired.erase(wired);
}

void HudBinding::RateChanged(std::int32_t _mapIndex, float _rate) {
    if (CoinSec* label = RateLabel(_mapIndex)) {
        label->SetRate(_rate);
    }
}

// Nothing found ends with the button off; found at the first look only switches it on; found after
// a miss switches it off and on again within this call, and it ends on.
void HudBinding::MergeChecked(bool _found, bool _missedFirst) {
    Platform::GameObject* button = ObjectOf(m_Screen.m_MergeProperty);
    if (button == nullptr) {
        return;
    }
    // Each level looked at in vain switches the button off before the one found switches it on.
    if (_missedFirst || !_found) {
        button->SetActive(false);
    }
    if (_found) {
        button->SetActive(true);
    }
}

void HudBinding::MergeLevelReached(std::int32_t _level) {
    if (UI::UnlockCarScript* unlock = m_Screen.m_UnlockCarScript.Get()) {
        unlock->ShowUnlockAfterMerge(_level);
    }
}

// A boost's button gives its place to the boost's panel while the boost runs, and is back, not
// pressable, through its cooldown. The start is played here, where
// the boost starts, not when its panel is switched on: the panel comes on again whenever the
// game screen is shown while the boost runs.
void HudBinding::BoostStarted(Track::BoostKind _kind) {
    if (Platform::GameObject* button = ObjectOf(m_Screen.*PartsOf(_kind).button)) {
        button->SetActive(false);
    }
    SetActive(m_Screen.*PartsOf(_kind).panel, true);
    Play(m_Screen.m_BoostStartFeedbacks);
}

void HudBinding::BoostCountdown(Track::BoostKind _kind, float _remaining) {
    if (Platform::Text* text = (m_Screen.*PartsOf(_kind).countdown).Get()) {
        text->m_Text = DisplayNumbers::FixedForm(_remaining, 1);
    }
}

// The button is not switched back on here. BoostCoolingDown hands it to the screen's
// CooldownStart, along with the label that counts the seconds.
void HudBinding::BoostEnded(Track::BoostKind _kind) {
    SetActive(m_Screen.*PartsOf(_kind).panel, false);
    Play(m_Screen.m_BoostEndFeedbacks);
}

void HudBinding::BoostCoolingDown(Track::BoostKind _kind, float _cooldown) {
    m_Screen.CooldownStart(_cooldown, ObjectOf(m_Screen.*PartsOf(_kind).button), m_Screen.*PartsOf(_kind).label);
}

void HudBinding::MapChangeAllowed(bool _allowed) { SetActive(m_Screen.m_MapBtnsContainer, _allowed); }

// Any state but Room passes false to the interactable check, but only SpiralFull also replaces the
// cost. The label is written after the check, so it is this call's last word on the cost text.
void HudBinding::CoinRoom(CoinRoomState _state) {
    CheckInteractable(m_Screen.m_AddCoinProperty, _state == CoinRoomState::Room);
    if (UI::PropertyBtn_new* button = m_Screen.m_AddCoinProperty.Get(); button != nullptr && button->m_CostText &&
                                                                       _state == CoinRoomState::SpiralFull) {
        button->m_CostText->m_Text = kSpiralFullLabel;
    }
}

void HudBinding::GateRoom(bool _room) { CheckInteractable(m_Screen.m_IncomeProperty, _room); }

void HudBinding::GatePaid() { Play(m_Screen.m_IconFeedbacks); }

void HudBinding::TapperShown(Track::PlayerController& _tapper, bool _shown) {
    Platform::TouchArea* area = m_Screen.m_TouchArea.Get();
    if (area == nullptr) {
        return;
    }
    // Hiding does not look at which tapper is meant: it removes the two ids saved last. The old
    // tapper must therefore be hidden before a new one is shown, or the new ids overwrite the old
    // and the old listeners can no longer be removed.
    if (!_shown) {
        area->m_OnFingerEnter.RemoveListener(m_FingerEnterListener);
        area->m_OnFingerOver.RemoveListener(m_FingerOverListener);
        return;
    }
    const Platform::Ref<Track::PlayerController> tapper(&_tapper);
    m_FingerEnterListener = area->m_OnFingerEnter.AddListener([tapper](const Platform::Gesture& gesture) {
        if (Track::PlayerController* shown = tapper.Get()) {
            shown->OnFingerDown(&gesture);
        }
    });
    m_FingerOverListener = area->m_OnFingerOver.AddListener([tapper](const Platform::Gesture& gesture) {
        if (Track::PlayerController* shown = tapper.Get()) {
            shown->OnFingerOver(gesture);
        }
    });
}

void HudBinding::TapHint(bool _shown) {
    if (TutorialManager* tutorials = TutorialManager::Instance()) {
        if (_shown) {
            tutorials->ShowTutorial(Track::PlayerController::kTapHintId);
        } else {
            tutorials->HideTutorial(Track::PlayerController::kTapHintId);
        }
    }
}

void HudBinding::MapsShown(Track::MapManager& _maps, bool _shown) {
    UI::NextMapBtn* next = m_Screen.m_NextMapBtn.Get();
    UI::CoreButton* previous = m_Screen.m_PrevMapBtn.Get();
    if (!_shown) {
        // The maps shown next say again which of them are unlocked: after a start over, none
        // but the first.
        for (const auto& label : m_Screen.m_CoinSecList) {
            if (label) {
                label->GetGameObject().SetActive(false);
            }
        }
        if (next != nullptr && next->m_Btn) {
            next->m_Btn->m_OnClick.RemoveListener(m_NextListener);
        }
        if (previous != nullptr) {
            previous->m_OnClick.RemoveListener(m_PreviousListener);
        }
        return;
    }
    // Showing adds the click listeners but switches no rate label on; RateLabelUnlocked does that
    // map by map. One id is kept for each button, so these maps must be hidden before others are
    // shown.
    const Platform::Ref<Track::MapManager> maps(&_maps);
    if (next != nullptr && next->m_Btn) {
        m_NextListener = next->m_Btn->m_OnClick.AddListener([maps] {
            if (Track::MapManager* shown = maps.Get()) {
                shown->NextMap();
            }
        });
    }
    if (previous != nullptr) {
        m_PreviousListener = previous->m_OnClick.AddListener([maps] {
            if (Track::MapManager* shown = maps.Get()) {
                shown->PreviousMap();
            }
        });
    }
}

// The lines under the rates do not move yet when a label comes on; they are placed again at the
// next OldMapsChecked.
void HudBinding::RateLabelUnlocked(std::int32_t _mapIndex) {
    if (CoinSec* label = RateLabel(_mapIndex)) {
        label->GetGameObject().SetActive(true);
    }
}

void HudBinding::MapBought() {
    if (const UI::NextMapBtn* next = m_Screen.m_NextMapBtn.Get()) {
        Play(next->m_UnlockFeedbacks);
    }
}

void HudBinding::MapChanged() {
    if (UI::UnlockCarScript* unlock = m_Screen.m_UnlockCarScript.Get()) {
        unlock->BoostClose();
    }
}

void HudBinding::OldMapsChecked(double _bonus, bool _worthGoingBack, bool _worthGoingOn) {
    if (Platform::GameObject* badge = m_Screen.m_PrevMapBadge.Get()) {
        badge->SetActive(_worthGoingBack);
    }
    if (Platform::GameObject* badge = m_Screen.m_NextMapBadge.Get()) {
        badge->SetActive(_worthGoingOn);
    }
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    // Without prestige data the multiplier counts as 1, which gives empty words and so hides the
    // pill.
    ShowPill(m_Screen.m_LifetimePill, m_Screen.m_LifetimeTxt, LifetimeText(progress != nullptr ? progress->Multiplier() : 1.0));
    ShowPill(m_Screen.m_MasteryPill, m_Screen.m_MasteryTxt, MasteryText(_bonus));
    // Must follow both ShowPill calls, since stacking reads which pills are active to decide who
    // takes up a slot.
    StackUnderRates();
    if (MasteryToast* toast = m_Screen.m_MasteryToast.Get()) {
        toast->Checked(_bonus);
    }
}

std::string HudBinding::LifetimeText(double _multiplier) {
    // NaN compares false and shows nothing, as a multiplier of 1 does.
    if (!(_multiplier > 1.0)) {
        return "";
    }
    return "LIFETIME " + PrestigePopUp::Times(_multiplier);
}

// The bonus pills and the start over's button read as more lines of the rates: each takes the
// place of the next rate label down, so with one map or three nothing hangs over the spiral.
void HudBinding::StackUnderRates() const {
    const auto& labels = m_Screen.m_CoinSecList;
    if (labels.size() < 2 || !labels[0] || !labels[1]) {
        return;
    }
    const auto* first = labels[0]->GetGameObject().GetComponent<Platform::RectTransform>();
    const auto* second = labels[1]->GetGameObject().GetComponent<Platform::RectTransform>();
    if (first == nullptr || second == nullptr) {
        return;
    }
    const glm::vec2 top = first->GetAnchoredPosition();
    // The distance between the first two labels is the line height for everything below. With
    // labels at y -100 and -140 the step is -40; two active labels make the slot 2, so the first
    // line lands at -180 and the next at -220.
    const glm::vec2 step = second->GetAnchoredPosition() - top;
    // The count serves as the index of the first free slot, which holds while the active labels
    // fill the list from its start.
    auto slot = static_cast<float>(std::ranges::count_if(labels, [](const Platform::Ref<CoinSec>& label) {
        return label && label->GetGameObject().IsActiveSelf();
    }));
    const PrestigePopUp* prestige = PrestigePopUp::Instance();
    for (Platform::GameObject* line : {m_Screen.m_LifetimePill.Get(), m_Screen.m_MasteryPill.Get(),
                                       prestige != nullptr ? prestige->m_OfferButton.Get() : nullptr}) {
        auto* rect = line != nullptr ? line->GetComponent<Platform::RectTransform>() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const glm::vec2 place = top + step * slot;
        if (rect->GetAnchoredPosition() != place) {
            rect->SetAnchoredPosition(place);
        }
        // A hidden line is placed too but uses up no slot, so the next line takes the same place
        // and no gap is left.
        if (line->IsActiveSelf()) {
            slot += 1.0f;
        }
    }
}

// An empty share stays empty instead of becoming a bare "MASTERY", because empty words are what
// hides the pill.
std::string HudBinding::MasteryText(double _bonus) {
    const std::string percent = MasteryPercent(_bonus);
    return percent.empty() ? percent : "MASTERY " + percent;
}

std::string HudBinding::MasteryPercent(double _bonus) {
    // Adding 0.5 before the floor rounds to the nearest whole percent. A bonus of 1.15 comes out
    // just under 15 in binary, and a plain cut would show 14; here it gives 15. 1.006 gives 1,
    // while 1.004 gives 0 and no text.
    const double percent = std::floor((_bonus - 1.0) * 100.0 + 0.5);
    // Below one percent there is nothing to show; NaN compares false and shows nothing too.
    if (!(percent >= 1.0)) {
        return "";
    }
    return "+" + DisplayNumbers::Amount(percent, DisplayNumbers::Notation::Short) + "%";
}

void HudBinding::MapButtonsChecked(bool _backShown, bool _onShown, bool _onLocked) {
    if (Platform::GameObject* previous = ObjectOf(m_Screen.m_PrevMapBtn)) {
        previous->SetActive(_backShown);
    }
    // The lock state is set even while the button is hidden, so it already fits when the button is
    // shown again.
    if (UI::NextMapBtn* next = m_Screen.m_NextMapBtn.Get()) {
        next->GetGameObject().SetActive(_onShown);
        if (_onLocked) {
            next->Lock();
        } else {
            next->UnLock();
        }
    }
}

}  // namespace Korvel::UI
