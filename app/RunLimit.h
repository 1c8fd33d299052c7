#pragma once

#include <cstdint>
#include <optional>

// When a run quits on its own: after a number of frames, after an amount of game time, at the
// first of the two, or never (a run without limits ends when the game or the player quits).
class RunLimit {
public:
    RunLimit(std::optional<std::int64_t> frames, std::optional<double> seconds)
        : m_Frames(frames), m_Seconds(seconds) {}

    bool Reached(std::int64_t framesRun, double gameTime) const;

private:
    std::optional<std::int64_t> m_Frames;
    std::optional<double> m_Seconds;
};
