/*
 * Switches a hint's object on or off; a hint without an object ignores both calls.
 */
#include "ui/Tutorial.h"

namespace Korvel::Core::UI {

void Tutorial::Show() const {
    if (m_TutorialObject) {
        m_TutorialObject->SetActive(true);
    }
}

void Tutorial::Hide() const {
    if (m_TutorialObject) {
        m_TutorialObject->SetActive(false);
    }
}

}  // namespace Korvel::Core::UI
