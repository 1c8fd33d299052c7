#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/TouchArea.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "ui/EventScreen.h"
#include "ui/HudBinding.h"
#include "ui/PropertyBtn_new.h"

namespace Korvel::UI {

class CoinSec;
class MasteryToast;
class NextMapBtn;
class PopUpScript;
class UnlockCarScript;

// The heads-up display of play: shown while the level loop is in its Play state, it holds
// everything the player touches in the idle game - the three upgrade buttons (sold paid or,
// when the player cannot pay, for a rewarded advertisement), the map buttons, the boost buttons
// with their countdowns, one income label per map, the play field's touch area and the offer
// pop-ups, shown one after another on a timer that stands still while one is open. What the
// shown track announces reaches these objects through the screen's HUD binding.
//
// One thing at a time before the player: an offer that falls due waits while anything else asks
// for the player's eyes (a card, a pop-up waiting for its answer, an advertisement, the welcome
// back, the level-complete screen, the start over's card) and comes kOfferPauseSeconds after the
// last of them closed, so it never lands on the player's next tap. The timer that makes it due is
// not held.
class GameScreen : public EventScreen<GameScreen> {
public:
    static constexpr std::string_view kShowEvent = "PlayStart";
    static constexpr std::string_view kHideEvent = "PlayEnd";
    static constexpr std::int64_t kDebugCoinStep = 10;
    static constexpr float kOfferPauseSeconds = 3.0f;  // of game time

    // Each sells its upgrade: at once when the player can pay (the button shows its pay face),
    // else after a watched rewarded advertisement.
    void AddCoin();
    void Merge();
    void Income();

    // Debug controls: the run money up or down by ten.
    void OnClickIncreaseCoin();
    void OnClickDecreaseCoin();

    Platform::Routine IEPopUpShow();

    // A boost's cooldown. Its button stands in its place all along, not pressable, its label
    // (when given) counting down the seconds, so the column keeps no gap; at the end the button
    // takes presses again under its own label. It runs here rather than on the map's track, so a
    // map change does not end it.
    void CooldownStart(float _Cooldown, Platform::Ref<Platform::GameObject> _BoostButton,
                       Platform::Ref<Platform::Text> _Label = {});
    bool IsCoolingDown(const Platform::GameObject* _BoostButton) const;
    // Whether an offer or the new-coin card is open (or a merge's card is about to open).
    bool IsCardOpen() const;
    // Whether something holds a due offer back: see the class comment.
    bool IsOfferHeld() const;

    Platform::Ref<Platform::TouchArea> m_TouchArea;
    Platform::Ref<UI::PropertyBtn_new> m_AddCoinProperty;
    Platform::Ref<UI::PropertyBtn_new> m_MergeProperty;
    Platform::Ref<UI::PropertyBtn_new> m_IncomeProperty;
    Platform::Ref<Platform::GameObject> m_MapBtnsContainer;
    Platform::Ref<UI::NextMapBtn> m_NextMapBtn;
    Platform::Ref<UI::CoreButton> m_PrevMapBtn;
    // A mark on a map button: a map that way has something worth buying.
    Platform::Ref<Platform::GameObject> m_PrevMapBadge;
    Platform::Ref<Platform::GameObject> m_NextMapBadge;
    // The lasting bonuses on all income, on pills under the rates: the start overs' multiplier and
    // what the upgrades of every unlocked map add.
    Platform::Ref<Platform::GameObject> m_LifetimePill;
    Platform::Ref<Platform::Text> m_LifetimeTxt;
    Platform::Ref<Platform::GameObject> m_MasteryPill;
    Platform::Ref<Platform::Text> m_MasteryTxt;
    // A mastery step bought in play, told for a moment.
    Platform::Ref<UI::MasteryToast> m_MasteryToast;
    Platform::Ref<UI::CoreButton> m_SpeedBoostBtn;
    Platform::Ref<UI::CoreButton> m_IncomeBoostBtn;
    Platform::Ref<UI::CoreButton> m_AddSpecialCoinBtn;
    Platform::Ref<Platform::GameObject> m_SpeedBoostPanel;
    Platform::Ref<Platform::GameObject> m_IncomeBoostPanel;
    Platform::Ref<Platform::GameObject> m_AddSpecialCoinPanel;
    Platform::Ref<Platform::Text> m_SpeedBoostCountDownTxt;
    Platform::Ref<Platform::Text> m_IncomeBoostCountDownTxt;
    Platform::Ref<Platform::Text> m_AddSpecialCoinCountDownTxt;
    // The boost buttons' own labels, which count a cooldown down.
    Platform::Ref<Platform::Text> m_SpeedBoostBtnTxt;
    Platform::Ref<Platform::Text> m_IncomeBoostBtnTxt;
    Platform::Ref<Platform::Text> m_AddSpecialCoinBtnTxt;
    std::vector<Platform::Ref<CoinSec>> m_CoinSecList;
    Platform::Ref<Platform::FeedbackPlayer> m_IconFeedbacks;
    Platform::Ref<Platform::FeedbackPlayer> m_BoostStartFeedbacks;  // played when any boost starts
    Platform::Ref<Platform::FeedbackPlayer> m_BoostEndFeedbacks;    // played when any boost runs out
    Platform::Ref<Platform::GameObject> m_Tutorial;
    std::vector<Platform::Ref<UI::PopUpScript>> m_PopUpScripts;
    Platform::Ref<UI::UnlockCarScript> m_UnlockCarScript;
    Platform::Ref<Platform::Text> m_AddCoinValueTxt;
    float m_TimeMultiplier = 1.0f;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Show() override;
    void Hide() override;

private:
    // The analytics events of one rewarded offer.
    struct OfferEvents {
        std::string_view success;
        std::string_view skip;
        std::string_view fail;
    };
    // What a sale does on the shown map's track before the upgrade's level rises.
    using TrackAction = void (*)(bool rewarded);
    void Sell(const Platform::Ref<UI::PropertyBtn_new>& button, TrackAction action, const OfferEvents& events);

    // A boost button cooling down, and the label it gets back.
    struct Cooling {
        const Platform::GameObject* button;
        Platform::Ref<Platform::GameObject> object;
        Platform::Ref<Platform::Text> label;
        std::string text;
    };

    Platform::Routine IE_CooldownStart(float _Cooldown, Platform::Ref<Platform::GameObject> _BoostButton,
                                       Platform::Ref<Platform::Text> _Label);
    static void Restore(const Cooling& _cooling);

    HudBinding m_Hud{*this};
    Platform::RoutineHandle m_PopUpTimer;
    std::vector<Cooling> m_CoolingDown;
};

}  // namespace Korvel::UI
