#pragma once

#include <functional>

#include "app/RunLimit.h"

namespace Platform {
class Engine;
}

// Steps the game with a fixed frame time and no window, audio device or SDL video: the same game,
// deterministic, for tests, benchmarks and the balancing simulator. Without a limit it runs until
// the game itself quits, or a StopSignal hears Ctrl-C or SIGTERM.
class HeadlessRunner {
public:
    // `afterFrame`, when given, runs after every frame (the autoplay bot plays there).
    HeadlessRunner(Platform::Engine& engine, RunLimit limit, float frameTime, std::function<void()> afterFrame = {})
        : m_Engine(engine), m_Limit(limit), m_FrameTime(frameTime), m_AfterFrame(std::move(afterFrame)) {}

    // Returns once the limit is reached or the game quits, with the engine shut down.
    void Run();

private:
    Platform::Engine& m_Engine;
    RunLimit m_Limit;
    float m_FrameTime;
    std::function<void()> m_AfterFrame;
};
