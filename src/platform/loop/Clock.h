#pragma once

#include <cstdint>

namespace Platform {

// The engine's time values for the current frame. The engine advances them from the dt it is
// given; nothing here reads the wall clock.
struct Clock {
    float deltaTime = 0.0f;          // scaled; the fixed dt inside fixed steps
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;               // scaled game time since start-up
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch is not replayed as dozens of fixed steps
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Platform
