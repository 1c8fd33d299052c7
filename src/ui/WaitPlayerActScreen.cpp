/*
 * The play button raises a flag on the game manager; without a manager the click does nothing.
 */
#include "ui/WaitPlayerActScreen.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void WaitPlayerActScreen::OnClickPlayBtn() {
    if (Flow::GameManager* game = Flow::GameManager::Instance()) {
        game->m_IsPlayerAct = true;
    }
}

}  // namespace Korvel::UI
