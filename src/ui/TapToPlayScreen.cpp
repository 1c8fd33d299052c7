/*
 * Ends the wait for a tap by setting a flag on the action that the waiting state holds.
 */
#include "ui/TapToPlayScreen.h"

#include "flow/LevelLoopStateDB.h"
#include "flow/actions/ActionWaitTapToPlay.h"

namespace Korvel::UI {

void TapToPlayScreen::OnClickPlayBtn() {
    const Core::LevelLoop::State* state = LevelLoop::LevelLoopStateDB::FindState(kWaitState);
    if (state == nullptr) {
        return;
    }
    // A state with no action, or one of another type, ignores the tap.
    if (auto* wait = dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.Get())) {
        wait->m_IsTapToPlayPassed = true;
    }
}

}  // namespace Korvel::UI
