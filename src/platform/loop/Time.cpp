/*
 * Reads the clock of the current engine, which is fetched anew on every call, so no value is
 * cached here.
 */
#include "platform/loop/Time.h"

#include "platform/loop/Engine.h"

namespace Platform {

namespace {

Clock& TheClock() { return Engine::Current().GetClock(); }

}  // namespace

float Time::DeltaTime() { return TheClock().deltaTime; }
float Time::UnscaledDeltaTime() { return TheClock().unscaledDeltaTime; }
// Inside a fixed step the step's own time answers, so the same code can run from FixedUpdate and
// Update.
double Time::TimeSinceStart() { return TheClock().inFixedStep ? TheClock().fixedTime : TheClock().time; }
double Time::UnscaledTime() { return TheClock().unscaledTime; }
double Time::RealtimeSinceStartup() { return TheClock().realtimeSinceStartup; }
float Time::FixedDeltaTime() { return TheClock().fixedDeltaTime; }
float Time::TimeScale() { return TheClock().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { TheClock().timeScale = scale < 0.0f ? 0.0f : scale; }
std::int64_t Time::FrameCount() { return TheClock().frameCount; }

}  // namespace Platform
