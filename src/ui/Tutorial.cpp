/*
 * Switches the hint's object on or off; a hint without an object is skipped.
 */
#include "ui/Tutorial.h"

namespace Korvel::UI {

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

}  // namespace Korvel::UI
