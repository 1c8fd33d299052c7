/*
 * Offers a boost in a pop-up and turns the answer into a request on the shown track or a visible
 * button on the game screen. The three template arguments are member pointers, so one body serves
 * each boost and reads the flag, button and request of whichever track and screen exist at that
 * moment. IsOffered is the shared gate: both answers ask it again at the click, because the state
 * may have changed while the pop-up was open.
 */
#include "ui/BoostPopUp.h"

#include "data/RemoteVariables.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

// A missing track counts as not running and a missing screen or button as not cooling down, so
// without them the boost is offered.
template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
bool BoostPopUp<Request, Button, Running>::IsOffered() const {
    const Track::PlatformController* track = Track::MapManager::ShownTrack();
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    const bool running = track != nullptr && track->*Running;
    const UI::CoreButton* button = screen != nullptr ? (screen->*Button).Get() : nullptr;
    // A button can only have come from a screen, so testing the button also covers the screen used
    // here.
    const bool coolingDown = button != nullptr && screen->IsCoolingDown(&button->GetGameObject());
    return !running && !coolingDown;
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
std::string BoostPopUp<Request, Button, Running>::OfferLine() {
    using Parameters = Data::Remote::Parameters;
    using Data::RemoteVariables;
    const auto lasting = [](float Parameters::*duration) {
        return " for " + DisplayNumbers::Duration(RemoteVariables::Parameter(duration));
    };
    // The flag's member pointer picks the wording at compile time. A flag that matches neither of
    // the first two comparisons gets the golden coin text.
    if constexpr (Running == &Track::PlatformController::m_SpeedBoost) {
        return "Watch an ad: coins run x" + DisplayNumbers::GeneralForm(RemoteVariables::Parameter(&Parameters::m_SpeedBoostMultiplier)) +
               " faster" + lasting(&Parameters::m_SpeedBoostDuration);
    } else if constexpr (Running == &Track::PlatformController::m_IncomeBoost) {
        const Track::PlatformController* track = Track::MapManager::ShownTrack();
        // This multiplier comes from the track itself, not from the remote parameters, so without
        // a track the line falls back to "pays more".
        const std::string pays = track != nullptr ? "x" + DisplayNumbers::GeneralForm(track->m_IncomeBoostMultiplier) : "more";
        return "Watch an ad: every gate pays " + pays + lasting(&Parameters::m_IncomeBoostDuration);
    } else {
        return "Watch an ad: a golden coin rides along" + lasting(&Parameters::m_SpecialCoinDuration);
    }
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::ShowUnlock() {
    // Built anew at each showing and before the base class shows the pop-up, so changed tuning is
    // in the text from the start.
    if (Platform::Text* line = m_LineText.Get()) {
        line->m_Text = OfferLine();
    }
    PopUpScript::ShowUnlock();
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickYes() {
    PopUpScript::OnClickYes();
    // The base class handles the click first; the request then goes out only if the boost is still
    // on offer.
    if (Track::PlatformController* track = Track::MapManager::ShownTrack(); track != nullptr && IsOffered()) {
        (track->*Request)();
    }
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickNo() {
    PopUpScript::OnClickNo();
    // While the boost runs or cools down the button is left as it is, so a late "no" cannot bring
    // it up early.
    if (UI::GameScreen* screen = UI::GameScreen::Instance(); screen != nullptr && (screen->*Button) && IsOffered()) {
        (screen->*Button)->GetGameObject().SetActive(true);
    }
}

// The member bodies live in this source file, so each combination used by the header's pop-up
// classes must be instantiated here. A new boost needs its own line, or its class fails to link.
template class BoostPopUp<&Track::PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn,
                          &Track::PlatformController::m_SpeedBoost>;
template class BoostPopUp<&Track::PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn,
                          &Track::PlatformController::m_IncomeBoost>;
template class BoostPopUp<&Track::PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn,
                          &Track::PlatformController::m_SpecialCoinBoost>;

}  // namespace Korvel::UI
