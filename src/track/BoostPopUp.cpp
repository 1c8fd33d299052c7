/*
 * Decides whether a boost may be offered and carries out the player's answer, with one template
 * body serving the different boosts through member pointers. The track and the screen are looked
 * up at each call, so an answer acts on the map shown at that moment. Both answers ask IsOffered
 * again, because the boost may have started while the offer was open.
 */
#include "track/BoostPopUp.h"

#include "track/MapController.h"
#include "track/MapManager.h"

namespace Korvel::Track {

namespace {

// Null when there is no map manager, no shown map or no track on that map, so callers check the
// result.
PlatformController* ShownTrack() {
    const MapManager* maps = MapManager::Instance();
    const MapController* shown = maps != nullptr ? maps->GetMap() : nullptr;
    return shown != nullptr ? shown->m_PlatformController.Get() : nullptr;
}

}  // namespace

// A missing track counts as not running, and a missing screen or button as not cooling down, so
// the offer stands when there is nothing to ask.
template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button,
          bool PlatformController::*Running>
bool BoostPopUp<Request, Button, Running>::IsOffered() const {
    const PlatformController* track = ShownTrack();
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    const bool running = track != nullptr && track->*Running;
    const Core::UI::CoreButton* button = screen != nullptr ? (screen->*Button).Get() : nullptr;
    const bool coolingDown = button != nullptr && screen->IsCoolingDown(&button->GetGameObject());
    return !running && !coolingDown;
}

template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button,
          bool PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickYes() {
    PopUpScript::OnClickYes();
    if (PlatformController* track = ShownTrack(); track != nullptr && IsOffered()) {
        (track->*Request)();
    }
}

template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button,
          bool PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickNo() {
    PopUpScript::OnClickNo();
    if (UI::GameScreen* screen = UI::GameScreen::Instance(); screen != nullptr && (screen->*Button) && IsOffered()) {
        (screen->*Button)->GetGameObject().SetActive(true);
    }
}

// The template's bodies are defined in this source file, so each set of arguments the header's
// pop-up classes use has to be instantiated here; a further boost without such a line would fail
// to link.
template class BoostPopUp<&PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn,
                          &PlatformController::m_SpeedBoost>;
template class BoostPopUp<&PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn,
                          &PlatformController::m_IncomeBoost>;
template class BoostPopUp<&PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn,
                          &PlatformController::m_SpecialCoinBoost>;

}  // namespace Korvel::Track
