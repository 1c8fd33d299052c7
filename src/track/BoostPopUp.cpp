#include "track/BoostPopUp.h"

#include "track/MapController.h"
#include "track/MapManager.h"

namespace Korvel::Track {

template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button>
void BoostPopUp<Request, Button>::OnClickYes() {
    PopUpScript::OnClickYes();
    const MapManager* maps = MapManager::Instance();
    if (MapController* shown = maps != nullptr ? maps->GetMap() : nullptr; shown != nullptr && shown->m_PlatformController) {
        (shown->m_PlatformController.Get()->*Request)();
    }
}

template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button>
void BoostPopUp<Request, Button>::OnClickNo() {
    PopUpScript::OnClickNo();
    if (UI::GameScreen* screen = UI::GameScreen::Instance(); screen != nullptr && (screen->*Button)) {
        (screen->*Button)->GetGameObject().SetActive(true);
    }
}

template class BoostPopUp<&PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn>;
template class BoostPopUp<&PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn>;
template class BoostPopUp<&PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn>;

}  // namespace Korvel::Track
