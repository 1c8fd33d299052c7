#include "app/WallClock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

WallClock::WallClock() : m_Frequency(SDL_GetPerformanceFrequency()), m_Origin(SDL_GetPerformanceCounter()) {}

double WallClock::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - m_Origin) / static_cast<double>(m_Frequency);
}

// SDL_Delay counts whole milliseconds, which would pace 60 frames a second as 62 or 58.
void WallClock::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
