#pragma once

#include <cstdint>

#include "platform/loop/RealClock.h"

// The game's one reader of the wall clock (game code only sees the engine's time): a window run
// paces its frames and measures their real length with it.
class WallClock final : public Platform::RealClock {
public:
    WallClock();

    double Seconds() const override;  // since construction
    void Sleep(double seconds) override;

private:
    std::uint64_t m_Frequency;
    std::uint64_t m_Origin;
};
