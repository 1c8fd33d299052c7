/*
 * Polls the loop's state every frame and writes its name, so state changes need not notify the
 * label.
 */
#include "ui/LoopStateLabel.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void LoopStateLabel::Update() {
    Platform::Text* label = m_Label.Get();
    const Managers::GameManager* game = Managers::GameManager::Instance();
    if (label != nullptr && game != nullptr) {
        label->m_Text = Managers::GameManager::ToString(game->m_State);
    }
}

}  // namespace Korvel::UI
