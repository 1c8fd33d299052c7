/*
 * Requests the restart by setting the game manager's state; without a manager the click does
 * nothing.
 */
#include "ui/FailedScreen.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void FailedScreen::OnClickRestartBtn() {
    if (Managers::GameManager* game = Managers::GameManager::Instance()) {
        game->m_State = Managers::GameManager::State::RestartLevel;
    }
}

}  // namespace Korvel::UI
