#pragma once

#include <string_view>

#include "ui/EventScreen.h"

namespace Korvel::UI {

// Around the "WaitPlayerAct" state; its play button is the player's act.
class WaitPlayerActScreen : public EventScreen<WaitPlayerActScreen> {
public:
    static constexpr std::string_view kShowEvent = "WaitPlayerActStart";
    static constexpr std::string_view kHideEvent = "WaitPlayerActEnd";

    void OnClickPlayBtn();
};

}  // namespace Korvel::UI
