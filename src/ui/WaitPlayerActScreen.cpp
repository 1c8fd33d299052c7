/*
 * Passes the play button's click to the game manager as a flag; without a manager it does nothing.
 */
#include "ui/WaitPlayerActScreen.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void WaitPlayerActScreen::OnClickPlayBtn() {
    if (Managers::GameManager* game = Managers::GameManager::Instance()) {
        game->m_IsPlayerAct = true;
    }
}

}  // namespace Korvel::UI
