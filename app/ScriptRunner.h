#pragma once

#include <functional>

#include "app/Script.h"

namespace Platform {
class Engine;
class EventSystem;
class SimulatedAdNetwork;
}

// Plays a script against the running game with a fixed frame time, as a player would: clicks,
// taps and swipes go through the pointer routing, so a hidden, covered or disabled button, or a
// play area that is not shown, does nothing (the run says so in the log and goes on, as a player
// whose tap missed would). The run ends at the script's end or at "quit", with the engine shut
// down.
class ScriptRunner {
public:
    // A swipe's movement is spread evenly over this many frames, with the finger down throughout.
    static constexpr int kSwipeFrames = 5;

    ScriptRunner(Platform::Engine& engine, Platform::EventSystem& events, Platform::SimulatedAdNetwork& ads,
                 const Script& script, float frameTime);

    // False, with the reason in `error`, when a command could not be carried out (a dump that
    // cannot be written); the engine is shut down either way.
    bool Run(std::string& error);

private:
    bool Execute(const ScriptCommand& command, std::string& error);
    void Click(const ScriptCommand& command, const std::string& where);
    // A tap is a swipe of no frames: press and release at once.
    void Swipe(float pixels, int frames, const std::string& what);
    void RunFrames(std::int64_t frames);
    void RunFor(double seconds);

    Platform::Engine& m_Engine;
    Platform::EventSystem& m_Events;
    Platform::SimulatedAdNetwork& m_Ads;
    const Script& m_Script;
    float m_FrameTime;
};
