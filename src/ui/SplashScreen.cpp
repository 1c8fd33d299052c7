#include "ui/SplashScreen.h"

#include "core/Utilities.h"
#include "flow/GameManager.h"

namespace Korvel::UI {

void SplashScreen::Update() {
    if (!m_LoadingSlider) {
        return;
    }
    if (const Flow::GameManager* game = Flow::GameManager::Instance()) {
        m_LoadingSlider->SetValue(game->m_LevelLoadProgression);
    }
}

void SplashScreen::Show() {
    if (m_ShowEveryLoad || m_ShowCount <= 0) {
        Screen::Show();
        ++m_ShowCount;
    }
}

// With m_ShowEveryLoad cleared the count stays 1 after the first show, so every later level
// set-up still schedules a hide of the hidden splash, which replays its hide feedback.
void SplashScreen::Hide() {
    if (!m_ShowEveryLoad && m_ShowCount >= 2) {
        return;
    }
    // The call outlives this screen if the scene goes first; the Ref reads none then.
    const Platform::Ref<SplashScreen> self(this);
    Core::Utilities::DelayedCall(m_HideDelay, [self] {
        if (self) {
            self->Screen::Hide();
        }
    });
}

}  // namespace Korvel::UI
