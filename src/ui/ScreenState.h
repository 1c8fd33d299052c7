#pragma once

namespace Korvel::UI {

// Whether a screen was last shown or hidden; one type for every screen, so code that only
// needs the state does not care which screen it came from.
enum class ScreenState {
    Shown = 0,
    Hidden = 1,
};

}  // namespace Korvel::UI
