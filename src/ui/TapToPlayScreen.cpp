/*
 * The play button finds the wait state by name and flags its action; a tap without such a state or
 * action does nothing.
 */
#include "ui/TapToPlayScreen.h"

#include "flow/LevelLoopStateDB.h"
#include "flow/actions/ActionWaitTapToPlay.h"

namespace Korvel::UI {

void TapToPlayScreen::OnClickPlayBtn() {
    const Flow::State* state = Flow::LevelLoopStateDB::FindState(kWaitState);
    if (state == nullptr) {
        return;
    }
    if (auto* wait = dynamic_cast<Flow::ActionWaitTapToPlay*>(state->m_Action.Get())) {
        wait->m_IsTapToPlayPassed = true;
    }
}

}  // namespace Korvel::UI
