#pragma once

#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "ui/Tutorial.h"

namespace Korvel::UI {

// The hints of the game by id ("0" is the tap hint). Ids are compared as exact texts, and the
// first entry with the id is the one that answers, so a repeated id never shows two hints.
class TutorialManager : public Core::SingletonComponent<TutorialManager> {
public:
    std::vector<UI::Tutorial> m_Tutorials;

    void ShowTutorial(std::string_view _id);
    void HideTutorial(std::string_view _id);
    // Hides every hint of the list.
    void Setup();

private:
    // None, with the error logged under this object's name, when no entry has the id.
    const UI::Tutorial* FindTutorial(std::string_view _id) const;
};

}  // namespace Korvel::UI
