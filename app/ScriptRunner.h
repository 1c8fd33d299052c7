#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <optional>

#include "app/RunLimit.h"
#include "app/Script.h"

namespace Platform {
class Engine;
class EventSystem;
class SimulatedAdNetwork;
}

// Plays a script against the running game with a fixed frame time, as a player would: clicks,
// taps and swipes go through the pointer routing, so a hidden, covered or disabled button, or a
// play area that is not shown, does nothing (the run says so in the log and goes on, as a player
// whose tap missed would; a strict run stops there and fails instead). An expectation that does
// not hold stops the run and fails it. The run ends at the script's end, at "quit" or when the
// run's limit (the command line's --frames and --seconds, counted from the script's first frame)
// is reached, in the middle of a command if need be; the engine is then shut down, which saves.
class ScriptRunner {
public:
    // A swipe's movement is spread evenly over this many frames, with the finger down throughout.
    static constexpr int kSwipeFrames = 5;

    // While it lives, the game's wall clock is the system's moved by the script's "away" lines.
    // What a run on a screen adds: after every frame (it is presented there), and the picture of
    // the game as it stands for "screenshot FILE" (none, or why it could not be written).
    struct Drawn {
        std::function<void()> afterFrame;
        std::function<std::optional<std::string>(const std::filesystem::path&)> screenshot;
    };

    // Without `drawn`, headless: a "screenshot" line fails the run.
    ScriptRunner(Platform::Engine& engine, Platform::EventSystem& events, Platform::SimulatedAdNetwork& ads,
                 const Script& script, float frameTime, RunLimit limit = RunLimit(std::nullopt, std::nullopt),
                 bool strict = false, Drawn drawn = {});
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // False, with the reason in `error`, when a command could not be carried out (a dump that
    // cannot be written), an expectation does not hold, or a strict run missed; the engine is
    // shut down either way.
    bool Run(std::string& error);

private:
    bool Execute(const ScriptCommand& command, std::string& error);
    bool Click(const ScriptCommand& command, const std::string& where, std::string& error);
    // A tap is a swipe of no frames: press and release at once.
    bool Swipe(float pixels, int frames, const std::string& what, std::string& error);
    bool Expect(const ScriptCommand& command, const std::string& where, std::string& error) const;
    // Logs a press that did not reach its target; false, with the reason, when the run is strict.
    bool Miss(const std::string& what, std::string& error) const;
    void RunFrames(std::int64_t frames);
    void RunFor(double seconds);
    void Away(double seconds);
    // Every frame of the run goes through here, so the limit counts them all.
    void Frame();
    // The game quit, or the run's limit is reached: no more frames or commands.
    bool Ended() const;

    Platform::Engine& m_Engine;
    Platform::EventSystem& m_Events;
    Platform::SimulatedAdNetwork& m_Ads;
    const Script& m_Script;
    float m_FrameTime;
    RunLimit m_Limit;
    std::int64_t m_FramesRun = 0;
    double m_AwaySeconds = 0.0;  // how far the script has moved the wall clock
    bool m_Strict;
    Drawn m_Drawn;
};
