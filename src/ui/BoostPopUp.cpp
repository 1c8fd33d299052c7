#include "ui/BoostPopUp.h"

#include "track/MapManager.h"

namespace Korvel::UI {

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
bool BoostPopUp<Request, Button, Running>::IsOffered() const {
    const Track::PlatformController* track = Track::MapManager::ShownTrack();
    const UI::GameScreen* screen = UI::GameScreen::Instance();
    const bool running = track != nullptr && track->*Running;
    const UI::CoreButton* button = screen != nullptr ? (screen->*Button).Get() : nullptr;
    const bool coolingDown = button != nullptr && screen->IsCoolingDown(&button->GetGameObject());
    return !running && !coolingDown;
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickYes() {
    PopUpScript::OnClickYes();
    if (Track::PlatformController* track = Track::MapManager::ShownTrack(); track != nullptr && IsOffered()) {
        (track->*Request)();
    }
}

template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
void BoostPopUp<Request, Button, Running>::OnClickNo() {
    PopUpScript::OnClickNo();
    if (UI::GameScreen* screen = UI::GameScreen::Instance(); screen != nullptr && (screen->*Button) && IsOffered()) {
        (screen->*Button)->GetGameObject().SetActive(true);
    }
}

template class BoostPopUp<&Track::PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn,
                          &Track::PlatformController::m_SpeedBoost>;
template class BoostPopUp<&Track::PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn,
                          &Track::PlatformController::m_IncomeBoost>;
template class BoostPopUp<&Track::PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn,
                          &Track::PlatformController::m_SpecialCoinBoost>;

}  // namespace Korvel::UI
