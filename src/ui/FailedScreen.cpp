/*
 * The restart button sets the game manager's state to RestartLevel, if a manager exists.
 */
#include "ui/FailedScreen.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void FailedScreen::OnClickRestartBtn() {
    if (Flow::GameManager* game = Flow::GameManager::Instance()) {
        game->m_State = Flow::GameManager::State::RestartLevel;
    }
}

}  // namespace Korvel::UI
