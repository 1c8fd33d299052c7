/*
 * Each frame shows the label with the game manager's state while the remote debug parameter is on,
 * and hides it otherwise.
 */
#include "ui/LoopStateLabel.h"

#include "data/RemoteVariables.h"
#include "flow/GameManager.h"

namespace Korvel::UI {

void LoopStateLabel::Update() {
    Platform::Text* label = m_Label.Get();
    const Flow::GameManager* game = Flow::GameManager::Instance();
    if (label == nullptr) {
        return;
    }
    // The test for the manager also covers the read of m_State below.
    const bool debug = game != nullptr && Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_IsDebug);
    label->GetGameObject().SetActive(debug);
    if (debug) {
        label->m_Text = Flow::GameManager::ToString(game->m_State);
    }
}

}  // namespace Korvel::UI
