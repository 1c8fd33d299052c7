#pragma once

#include <string_view>

#include "ui/EventScreen.h"

namespace Korvel::UI {

// Around the "WaitTapToPlay" state; its play button lets the loop go on.
class TapToPlayScreen : public EventScreen<TapToPlayScreen> {
public:
    static constexpr std::string_view kShowEvent = "WaitTapToPlayStart";
    static constexpr std::string_view kHideEvent = "WaitTapToPlayEnd";
    static constexpr std::string_view kWaitState = "WaitTapToPlay";

    // A tap before the state runs counts too: the wait then ends in its first frame.
    void OnClickPlayBtn();
};

}  // namespace Korvel::UI
