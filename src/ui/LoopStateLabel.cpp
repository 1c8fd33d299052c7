#include "ui/LoopStateLabel.h"

#include "flow/GameManager.h"

namespace Korvel::UI {

void LoopStateLabel::Update() {
    Platform::Text* label = m_Label.Get();
    const Flow::GameManager* game = Flow::GameManager::Instance();
    if (label != nullptr && game != nullptr) {
        label->m_Text = Flow::GameManager::ToString(game->m_State);
    }
}

}  // namespace Korvel::UI
