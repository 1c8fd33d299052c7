/*
 * Walks the script's commands in order and drives the engine frame by frame between them. Run
 * stops at the first command that fails, and Execute hands each one to its method. Commands that
 * take time all advance through Frame, which counts the frames, and they ask Ended before each
 * one, so a limit can cut a wait or a swipe short. The wall clock installed by the constructor
 * adds m_AwaySeconds, which Away changes. Strictness can start with the run or with a strict line,
 * and no command turns it off.
 */
#include "app/ScriptRunner.h"

#include <glm/glm.hpp>

#include "app/GameStateDump.h"
#include "data/LastSeen.h"
#include "data/PlayerData.h"
#include "flow/TimeAway.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/SystemClock.h"
#include "platform/loop/WallTime.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/storage/DurableFile.h"

namespace {

using Outcome = Platform::EventSystem::ClickOutcome;

// What the log says when a tap did not reach its target, per kind of target.
struct MissTexts {
    // One text for each outcome other than Clicked, so Describe can serve buttons and the play
    // area alike.
    const char* notFound;
    const char* hidden;
    const char* missed;
};

constexpr MissTexts kButtonMiss{"no button of that name is loaded", "the button is hidden",
                                "the button did not take the click"};
constexpr MissTexts kTouchAreaMiss{"no touch area is loaded", "the play area is not shown",
                                   "something covers the play area"};

// Both callers ask only after a press that was not Clicked, so "taken" does not reach a miss
// message.
std::string Describe(Outcome outcome, const MissTexts& texts) {
    switch (outcome) {
        case Outcome::Clicked: return "taken";
        case Outcome::NotFound: return texts.notFound;
        case Outcome::Hidden: return texts.hidden;
        case Outcome::Missed: return texts.missed;
    }
    return "unknown";
}

}  // namespace

// The engine, events, ads and script are held by reference and must outlive the runner; a
// temporary Script would not do.
ScriptRunner::ScriptRunner(Platform::Engine& engine, Platform::EventSystem& events, Platform::SimulatedAdNetwork& ads,
                           const Script& script, float frameTime, RunLimit limit, bool strict,
                           Drawn drawn)
    : m_Engine(engine), m_Events(events), m_Ads(ads), m_Script(script), m_FrameTime(frameTime), m_Limit(limit),
      m_Strict(strict), m_Drawn(std::move(drawn)) {
    // The function reads m_AwaySeconds at each call, so an away line takes effect at once.
    // Dividing by 1000.0 keeps the milliseconds: 1500 becomes 1.5 seconds.
    Platform::WallTime::Install([this] { return Platform::SystemClock::MillisecondsSinceEpoch() / 1000.0 + m_AwaySeconds; });
}

// The installed function captured this runner, so an empty one replaces it before the runner is
// gone.
ScriptRunner::~ScriptRunner() { Platform::WallTime::Install({}); }

// A quit or a reached limit leaves the result true; only a failed command makes it false. The
// engine is shut down after the loop on all these paths.
bool ScriptRunner::Run(std::string& error) {
    bool ok = true;
    for (const ScriptCommand& command : m_Script.Commands()) {
        if (m_Engine.IsQuitRequested() || command.kind == ScriptCommand::Kind::Quit) {
            break;
        }
        // A requested quit was ruled out just above, so here Ended can only mean the limit. The
        // test for a quit line also comes first, so a script that reaches its quit at the limit
        // logs nothing.
        if (Ended()) {
            Platform::Log::Info("script line " + std::to_string(command.line) +
                                ": the run's --frames or --seconds limit is reached; the script stops here");
            break;
        }
        if (!Execute(command, error)) {
            ok = false;
            break;
        }
    }
    m_Engine.Shutdown();
    return ok;
}

// Writes the error only when it returns false. Commands that merely run frames or change a setting
// fall through to the true at the end, even if the limit cut them short.
bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error) {
    const std::string where = "script line " + std::to_string(command.line) + ": ";
    switch (command.kind) {
        case ScriptCommand::Kind::Wait: RunFor(command.seconds); break;
        case ScriptCommand::Kind::Frames: RunFrames(command.frames); break;
        case ScriptCommand::Kind::Away: Away(command.seconds); break;
        case ScriptCommand::Kind::Tap: return Swipe(0.0f, 0, where + "tap", error);
        case ScriptCommand::Kind::Swipe: return Swipe(command.pixels, kSwipeFrames, where + "swipe", error);
        case ScriptCommand::Kind::Click: return Click(command, where, error);
        case ScriptCommand::Kind::Expect: return Expect(command, where, error);
        case ScriptCommand::Kind::Strict: m_Strict = true; break;
        case ScriptCommand::Kind::Save:
            // Without player data there is nothing to save, and the line counts as done.
            if (auto* player = Korvel::Data::PlayerData::Instance()) {
                player->SaveData();
            }
            break;
        case ScriptCommand::Kind::Dump: {
            const auto written =
                // A dump makes or replaces a file and nothing else: a link, a pipe or a device is refused.
                Platform::DurableFile::Replace(command.argument, GameStateDump::ToJson(),
                                               {.keepBackup = false, .flush = true, .followLinks = false});
            if (!written.ok) {
                error = where + "dump " + command.argument + ": " + written.error;
                return false;
            }
            break;
        }
        case ScriptCommand::Kind::Screenshot: {
            // An empty function marks a headless run; the test must come before the call, as
            // calling an empty std::function throws.
            if (!m_Drawn.screenshot) {
                error = where + "screenshot needs a drawn frame, and a headless run draws none; run the script with --offscreen";
                return false;
            }
            if (const std::optional<std::string> failed = m_Drawn.screenshot(command.argument)) {
                error = where + "screenshot " + command.argument + ": " + *failed;
                return false;
            }
            break;
        }
        case ScriptCommand::Kind::Ad:
            // The script was checked when it was read, so the words name a setting.
            if (command.argument == "rewarded") {
                m_Ads.SetRewarded(*Platform::SimulatedAdNetwork::RewardedModeNamed(command.setting));
            } else {
                m_Ads.SetInterstitial(*Platform::SimulatedAdNetwork::InterstitialModeNamed(command.setting));
            }
            break;
        case ScriptCommand::Kind::Quit: break;
    }
    return true;
}

// Runs no frame itself, so a script that wants the game to move on after the click needs a wait or
// frames line next.
bool ScriptRunner::Click(const ScriptCommand& command, const std::string& where, std::string& error) {
    const Outcome outcome = m_Events.ClickButtonNamed(command.argument);
    return outcome == Outcome::Clicked || Miss(where + "click " + command.argument + ": " + Describe(outcome, kButtonMiss), error);
}

bool ScriptRunner::Expect(const ScriptCommand& command, const std::string& where, std::string& error) const {
    if (const std::optional<std::string> found = command.expectation->Check()) {
        error = where + "expect " + command.expectation->Text() + ": " + *found;
        return false;
    }
    return true;
}

// The result says whether the run may go on. The miss is logged in either case, but the error is
// set only for a strict run.
bool ScriptRunner::Miss(const std::string& what, std::string& error) const {
    Platform::Log::Info(what);
    if (m_Strict) {
        error = what + " (a strict script stops at a press that misses)";
    }
    return !m_Strict;
}

// A press that something covering the area took still moves and lifts, as a finger would.
bool ScriptRunner::Swipe(float pixels, int frames, const std::string& what, std::string& error) {
    const Outcome outcome = m_Events.PressTouchArea();
    // A strict miss ends the swipe here, so a finger that did go down is lifted first and the
    // pointer is not left pressed.
    if (outcome != Outcome::Clicked && !Miss(what + ": " + Describe(outcome, kTouchAreaMiss), error)) {
        if (m_Events.IsPointerDown()) {
            m_Events.PointerUp(m_Events.GetPressPosition());
        }
        return false;
    }
    // The press put no finger down, so there is nothing to move or lift; a run that is not strict
    // carries on.
    if (!m_Events.IsPointerDown()) {
        return true;
    }
    const glm::vec2 start = m_Events.GetPressPosition();
    glm::vec2 position = start;
    // Each step is measured from the start instead of the last position, so rounding does not add
    // up. A swipe of 100 over 5 frames stands at 20, 40, 60, 80 and 100. A tap has no frames, so
    // it skips the loop and the division by zero.
    for (int i = 1; i <= frames && !Ended(); ++i) {
        // The last step lands on the full distance exactly.
        position = start + glm::vec2(pixels * (static_cast<float>(i) / static_cast<float>(frames)), 0.0f);
        // The move goes in before the frame, so that frame already runs with the finger at its new
        // place.
        m_Events.PointerMove(position);
        Frame();
    }
    // The release also happens when the limit stops the loop: cut off after two of those five
    // frames, the finger lifts at 40.
    m_Events.PointerUp(position);
    return true;
}

void ScriptRunner::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !Ended(); ++i) {
        Frame();
    }
}

void ScriptRunner::RunFor(double seconds) {
    // Whole frames, counted in unscaled time, as a player waits: a paused game still ends the
    // wait. It ends on the first frame at which that much time has passed.
    const double until = m_Engine.GetClock().unscaledTime + seconds - 1e-9;
    // The 1e-9 absorbs rounding: ten additions of 0.1 make 0.9999999999999999, which would
    // otherwise cost a wait of 1 an extra frame. A wait of 0 runs no frame.
    while (m_Engine.GetClock().unscaledTime < until && !Ended()) {
        Frame();
    }
}

void ScriptRunner::Away(double seconds) {
    // Until the game has read when it was last seen, the time away is the run's late start.
    const Korvel::Data::LastSeen* seen = Korvel::Data::LastSeen::Instance();
    const bool started = seen != nullptr && seen->IsLoaded();
    // The clock must move between the two calls, so that the pause is seen at the old time and the
    // return at the new one.
    if (started) {
        Korvel::Flow::TimeAway::OnPause();
    }
    // Shifts add up: 3600 followed by -600 leaves the clock 3000 seconds ahead.
    m_AwaySeconds += seconds;
    if (started) {
        Korvel::Flow::TimeAway::OnResume();
    }
}

// The callback comes last, once the frame has been run and counted; it is empty in a headless run.
void ScriptRunner::Frame() {
    m_Engine.Frame(m_FrameTime);
    ++m_FramesRun;
    if (m_Drawn.afterFrame) {
        m_Drawn.afterFrame();
    }
}

// The limit is tested against the clock's time, not the unscaledTime that RunFor waits on.
bool ScriptRunner::Ended() const {
    // Game time, as a run without a script counts it.
    return m_Engine.IsQuitRequested() || m_Limit.Reached(m_FramesRun, m_Engine.GetClock().time);
}
