#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// What the player has heard, felt and seen move since the run began, for the game's dump and the
// scripts that read it: sounds started per clip name (in name order), haptic calls per kind and
// motions started per kind (every kind, in a fixed order, zeros included).
struct FeedbackSummary {
    std::vector<std::pair<std::string, int>> m_SoundsStarted;
    // Where a sound output keeps a clock: its time now, and per clip name its last start on it,
    // in seconds since the output opened.
    std::optional<double> m_OutputClock;
    std::vector<std::pair<std::string, double>> m_LastSoundStarts;
    std::vector<std::pair<std::string, int>> m_HapticCalls;
    // Motions started per kind (position, scale, spawn; every kind, zeros included).
    std::vector<std::pair<std::string, int>> m_MotionSteps;

    static FeedbackSummary Take();
};

}  // namespace Platform
