#pragma once

#include <cstdint>

namespace Platform {

// Static front of the running engine's clock, as game code reads it.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();        // scaled game time
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
};

}  // namespace Platform
