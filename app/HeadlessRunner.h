#pragma once

#include "app/RunLimit.h"

namespace Platform {
class Engine;
}

// Steps the game with a fixed frame time and no window, audio device or SDL video: the same game,
// deterministic, for tests, benchmarks and the balancing simulator. Without a limit it runs until
// the game itself quits.
class HeadlessRunner {
public:
    HeadlessRunner(Platform::Engine& engine, RunLimit limit, float frameTime)
        : m_Engine(engine), m_Limit(limit), m_FrameTime(frameTime) {}

    // Returns once the limit is reached or the game quits, with the engine shut down.
    void Run();

private:
    Platform::Engine& m_Engine;
    RunLimit m_Limit;
    float m_FrameTime;
};
