#include "app/ScriptRunner.h"

#include "app/GameStateDump.h"
#include "data/PlayerData.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/loop/Engine.h"
#include "platform/storage/DurableFile.h"

namespace {

std::string Describe(Platform::EventSystem::ClickOutcome outcome) {
    switch (outcome) {
        case Platform::EventSystem::ClickOutcome::Clicked: return "clicked";
        case Platform::EventSystem::ClickOutcome::NotFound: return "no button of that name is loaded";
        case Platform::EventSystem::ClickOutcome::Hidden: return "the button is hidden";
        case Platform::EventSystem::ClickOutcome::Missed: return "the button did not take the click";
    }
    return "unknown";
}

}  // namespace

ScriptRunner::ScriptRunner(Platform::Engine& engine, Platform::EventSystem& events, Platform::SimulatedAdNetwork& ads,
                           const Script& script, float frameTime)
    : m_Engine(engine), m_Events(events), m_Ads(ads), m_Script(script), m_FrameTime(frameTime) {}

bool ScriptRunner::Run(std::string& error) {
    bool ok = true;
    for (const ScriptCommand& command : m_Script.Commands()) {
        if (m_Engine.IsQuitRequested() || command.kind == ScriptCommand::Kind::Quit) {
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

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error) {
    const std::string where = "script line " + std::to_string(command.line) + ": ";
    switch (command.kind) {
        case ScriptCommand::Kind::Wait: RunFor(command.seconds); break;
        case ScriptCommand::Kind::Frames: RunFrames(command.frames); break;
        case ScriptCommand::Kind::Click: {
            const auto outcome = m_Events.ClickButtonNamed(command.argument);
            if (outcome != Platform::EventSystem::ClickOutcome::Clicked) {
                Platform::Log::Info(where + "click " + command.argument + ": " + Describe(outcome));
            }
            break;
        }
        case ScriptCommand::Kind::Save:
            if (auto* player = Korvel::Data::PlayerData::Instance()) {
                player->SaveData();
            }
            break;
        case ScriptCommand::Kind::Dump: {
            const auto written =
                Platform::DurableFile::Replace(command.argument, GameStateDump::ToJson(), {.keepBackup = false});
            if (!written.ok) {
                error = where + "dump " + command.argument + ": " + written.error;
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

void ScriptRunner::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !m_Engine.IsQuitRequested(); ++i) {
        m_Engine.Frame(m_FrameTime);
    }
}

void ScriptRunner::RunFor(double seconds) {
    // Whole frames, counted in unscaled time, as a player waits: a paused game still ends the
    // wait. It ends on the first frame at which that much time has passed.
    const double until = m_Engine.GetClock().unscaledTime + seconds - 1e-9;
    while (m_Engine.GetClock().unscaledTime < until && !m_Engine.IsQuitRequested()) {
        m_Engine.Frame(m_FrameTime);
    }
}
