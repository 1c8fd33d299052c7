#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "ui/EventScreen.h"

namespace Korvel::UI {

// Shown during play; the joystick control itself is the platform's.
class JoystickScreen : public EventScreen<JoystickScreen> {
public:
    static constexpr std::string_view kShowEvent = "PlayStart";
    static constexpr std::string_view kHideEvent = "PlayEnd";

    // Logs the stick's position as "(x, y)" with two decimals.
    void OnJoystickMove(glm::vec2 _pos);
};

}  // namespace Korvel::UI
