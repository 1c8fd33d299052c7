/*
 * Looks a hint up by id and shows or hides it; an unknown id is logged and otherwise ignored, so
 * callers need no check of their own.
 */
#include "ui/TutorialManager.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"

namespace Korvel::UI {

void TutorialManager::ShowTutorial(std::string_view _id) {
    if (const UI::Tutorial* tutorial = FindTutorial(_id)) {
        tutorial->Show();
    }
}

void TutorialManager::HideTutorial(std::string_view _id) {
    if (const UI::Tutorial* tutorial = FindTutorial(_id)) {
        tutorial->Hide();
    }
}

void TutorialManager::Setup() {
    for (const UI::Tutorial& tutorial : m_Tutorials) {
        tutorial.Hide();
    }
}

const UI::Tutorial* TutorialManager::FindTutorial(std::string_view _id) const {
    const auto found = std::ranges::find(m_Tutorials, _id, &UI::Tutorial::m_Id);
    if (found == m_Tutorials.end()) {
        Core::Logger::LogError(GetGameObject().GetName(), "Tutorial Not Found (" + std::string(_id) + ")");
        return nullptr;
    }
    // Points into m_Tutorials, so it is good only until the vector changes; both callers use it at
    // once.
    return &*found;
}

}  // namespace Korvel::UI
