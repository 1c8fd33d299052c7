#pragma once

#include <functional>

#include "app/Script.h"

namespace Platform {
class Engine;
class EventSystem;
class SimulatedAdNetwork;
}

// Plays a script against the running game with a fixed frame time, as a player would: clicks go
// through the pointer routing, so a hidden, covered or disabled button does nothing (the run
// says so and goes on). The run ends at the script's end or at "quit", with the engine shut down.
class ScriptRunner {
public:
    ScriptRunner(Platform::Engine& engine, Platform::EventSystem& events, Platform::SimulatedAdNetwork& ads,
                 const Script& script, float frameTime);

    // False, with the reason in `error`, when a command could not be carried out (a dump that
    // cannot be written); the engine is shut down either way.
    bool Run(std::string& error);

private:
    bool Execute(const ScriptCommand& command, std::string& error);
    void RunFrames(std::int64_t frames);
    void RunFor(double seconds);

    Platform::Engine& m_Engine;
    Platform::EventSystem& m_Events;
    Platform::SimulatedAdNetwork& m_Ads;
    const Script& m_Script;
    float m_FrameTime;
};
