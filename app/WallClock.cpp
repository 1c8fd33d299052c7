#include "app/WallClock.h"

#include <SDL.h>

WallClock::WallClock()
    : m_Frequency(SDL_GetPerformanceFrequency()), m_LastTick(SDL_GetPerformanceCounter()) {}

float WallClock::Tick() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - m_LastTick) / static_cast<double>(m_Frequency);
    m_LastTick = now;
    return static_cast<float>(seconds);
}

void WallClock::WaitForFrameRate(int fps) const {
    const std::uint64_t due = m_LastTick + m_Frequency / static_cast<std::uint64_t>(fps);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) {
        SDL_Delay(static_cast<Uint32>((due - now) * 1000 / m_Frequency));
    }
}
