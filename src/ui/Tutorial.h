#pragma once

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::UI {

// A hint the game shows and hides by id: showing it activates its object.
class Tutorial {
public:
    std::string m_Id;
    Platform::Ref<Platform::GameObject> m_TutorialObject;

    void Show() const;
    void Hide() const;
};

}  // namespace Korvel::UI
