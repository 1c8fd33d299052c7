#pragma once

#include <cstdint>

// The game's one reader of the wall clock (game code only sees the engine's time). A window run
// measures real frame times with it and paces frames when nothing else does.
class WallClock {
public:
    WallClock();

    // Seconds since the previous tick, or since construction.
    float Tick();

    // Waits until 1/fps seconds have passed since the last tick; at once when they already have.
    void WaitForFrameRate(int fps) const;

private:
    std::uint64_t m_Frequency;
    std::uint64_t m_LastTick;
};
