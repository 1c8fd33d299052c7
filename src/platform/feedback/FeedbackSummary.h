#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform {

// What the player has heard and felt since the run began, for the game's dump and the scripts
// that read it: sounds started per clip name (in name order) and haptic calls per kind (every
// kind, in a fixed order, zeros included).
struct FeedbackSummary {
    std::vector<std::pair<std::string, int>> m_SoundsStarted;
    std::vector<std::pair<std::string, int>> m_HapticCalls;

    static FeedbackSummary Take();
};

}  // namespace Platform
