#pragma once

#include <string_view>

#include "ui/EventScreen.h"

namespace Korvel::UI {

// Shown while the level-fail state runs; its button restarts the level.
class FailedScreen : public EventScreen<FailedScreen> {
public:
    static constexpr std::string_view kShowEvent = "LevelFailStart";
    static constexpr std::string_view kHideEvent = "LevelFailEnd";

    void OnClickRestartBtn();
};

}  // namespace Korvel::UI
