/*
 * Brings the game up in a fixed order and then walks the chain of level states. Start launches one
 * routine that loads the saved data, waits for the remote tuning, builds the level list from it,
 * loads the UI scene and only then calls Setup, which starts a second routine for the loop. That
 * loop moves along each state's m_NextState, while m_State is a separate flag set by the level-end
 * methods. Tuning and the current level index live in the RemoteVariables and PlayerData
 * singletons, so most accessors need those to exist.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/EventManager.h"
#include "core/EventParams.h"
#include "core/Logger.h"
#include "data/GameSettings.h"
#include "data/PrestigeProgress.h"
#include "data/SaveRecordCheck.h"
#include "economy/IncrementalManager.h"
#include "flow/LevelLoopAssetData.h"
#include "flow/TimeAway.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/routine/AsyncOperation.h"
#include "platform/scene/SceneManager.h"

namespace Korvel::Flow {

// Inside this class State means the enum, which is why the asset type is written Flow::State. The
// names are looked up by the enum's number, so their order must match it; a value outside the
// table gives "Unknown".
std::string_view GameManager::ToString(State _state) {
    static constexpr std::array<std::string_view, 13> kNames = {
        "Initializing", "Awaiting",  "ClearingLevel", "LevelSetingUp", "WaitingTapToPlay", "WaitingPlayerAct",
        "Playing",      "Finishing", "Completed",     "Failed",        "NextLevel",        "RestartLevel",
        "StartingOver"};
    const auto index = static_cast<std::size_t>(_state);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

namespace {

constexpr std::string_view kTag = "GameManager";
constexpr std::string_view kRemoteVariablesFile = "content/assets/Programming/Assets/RemoteVariables.json";

// Dereferences the singleton unchecked; DoInitialize tests for it before startup first comes
// through here.
Data::RemoteVariables& Remote() { return *Data::RemoteVariables::Instance(); }

}  // namespace

std::int32_t GameManager::m_TargetFrameRate() const { return Remote().m_Parameters.m_TargetFrame; }
bool GameManager::m_IsDebug() const { return Remote().m_Parameters.m_IsDebug; }
std::int32_t GameManager::m_StartLevel() const { return Remote().m_Parameters.m_StartLevel; }
bool GameManager::m_IsRemoteReady() const { return Remote().m_IsReady; }
std::int32_t GameManager::m_StartLevelIndex() const {
    // Clamping comes before the subtraction, so a start level of 0 or less becomes 1 and gives
    // index 0, while 5 gives index 4.
    return std::clamp(m_StartLevel(), 1, Data::SaveRecordCheck::kMostLevelIndex + 1) - 1;
}

const std::vector<std::string>& GameManager::m_OriginLevels() const { return Remote().m_LevelOrderData.m_LevelList; }
// Changes only the remote order; m_Levels keeps its old content until RegisterLevels runs again.
void GameManager::m_OriginLevels(std::vector<std::string> _levels) {
    Remote().m_LevelOrderData.m_LevelList = std::move(_levels);
}

std::int32_t GameManager::m_CurrentLevelIndex() { return Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex; }
// Writes the record in memory; this call itself saves nothing.
void GameManager::m_CurrentLevelIndex(std::int32_t _index) {
    Data::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = _index;
}

std::int32_t GameManager::NextLevelIndex(std::int32_t _index) {
    return _index < Data::SaveRecordCheck::kMostLevelIndex ? _index + 1 : _index;
}

std::string GameManager::GetLevel(std::int32_t _index) const {
    if (m_Levels.empty()) {
        return {};
    }
    if (_index < 0) {
        Core::Logger::LogWarning(kTag, "level index " + std::to_string(_index) +
                                           " is before the first level; the first level is played");
        return m_Levels.front();
    }
    const auto index = static_cast<std::size_t>(_index);
    if (index < m_Levels.size()) {
        return m_Levels[index];
    }
    // A player who has played the whole list keeps playing: the looping part goes on repeating.
    const std::size_t loop = std::clamp<std::size_t>(m_LoopLevelCount, 1, m_Levels.size());
    // With 5 levels looping from level 3, the list holds 5 + 100 * 3 = 305 names and loop is 3, so
    // loopStart is 302. Index 305 gives 302 + 3 % 3 = 302, which is level 3 again, right after
    // level 5 at index 304. The lower clamp bound of 1 keeps the modulo from dividing by zero.
    const std::size_t loopStart = m_Levels.size() - loop;
    return m_Levels[loopStart + (index - loopStart) % loop];
}

std::string GameManager::GetCurrentLevel() const { return GetLevel(m_CurrentLevelIndex()); }

// These five only set m_State; they neither stop the running action nor move the loop, so the
// change takes effect when something reads the flag.
void GameManager::FinishLevel() { m_State = State::Finishing; }
void GameManager::CompleteLevel() { m_State = State::Completed; }
void GameManager::FailLevel() { m_State = State::Failed; }
void GameManager::NextLevel() { m_State = State::NextLevel; }
void GameManager::RestartLevel() { m_State = State::RestartLevel; }

void GameManager::Initialization() { StartRoutine(DoInitialize(), "DoInitialize"); }

void GameManager::Start() { Initialization(); }

void GameManager::RegisterLevels() {
    const std::vector<std::string>& origins = m_OriginLevels();
    // A zero-based position in the order. When it equals the order's size, the passes below append
    // nothing.
    const std::size_t loopStart = LoopStartIndex();
    m_Levels = origins;
    m_Levels.reserve(origins.size() + kLoopPasses * (origins.size() - loopStart));
    for (int pass = 0; pass < kLoopPasses; ++pass) {
        m_Levels.insert(m_Levels.end(), origins.begin() + static_cast<std::ptrdiff_t>(loopStart), origins.end());
    }
    // With a loop start past the order, the list holds each level once; after it the whole
    // order comes round again, which is what a player expects of an endless game.
    m_LoopLevelCount = loopStart < origins.size() ? origins.size() - loopStart : origins.size();
    if (origins.empty()) {
        Core::Logger::LogError(kTag, "the level order is empty, so levels load no level scene; list the level scenes "
                                     "in m_LevelOrderData.m_LevelList of " +
                                         std::string(kRemoteVariablesFile));
    }
}

std::size_t GameManager::LoopStartIndex() const {
    const std::int32_t loopLevel = Remote().m_Parameters.m_StartLoopLevel;
    if (loopLevel < 1) {
        Core::Logger::LogError(kTag, "m_StartLoopLevel is " + std::to_string(loopLevel) +
                                         ", but level numbers start at 1; the whole order loops. Fix "
                                         "m_Parameters.m_StartLoopLevel in " +
                                         std::string(kRemoteVariablesFile));
        return 0;
    }
    // Level 3 of 5 gives 2; level 9 of 5 is cut to 5, the end of the order, so the iterator built
    // from it stays in range.
    return std::min(static_cast<std::size_t>(loopLevel - 1), m_OriginLevels().size());
}

Platform::Routine GameManager::DoInitialize() {
    m_State = State::Initializing;
    if (Data::RemoteVariables::Instance() == nullptr) {
        Core::Logger::LogError(kTag, "there is no RemoteVariables asset, so the game cannot start; add " +
                                         std::string(kRemoteVariablesFile));
        // Everything after this reads the tuning, so startup ends here and the loop is never
        // started.
        co_return;
    }
    // The player data may appear some frames later, so this polls once a frame, with no time
    // limit.
    while (Data::PlayerData::Instance() == nullptr) {
        co_await Platform::NextFrame();
    }
    Data::PlayerData::Instance()->LoadData();
    if (Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance()) {
        progress->LoadProgress();
    }
    if (Data::GameSettings* settings = Data::GameSettings::Instance()) {
        settings->LoadSettings();
    }
    // FindState logs a missing state and returns null, so startup goes on without that reset.
    for (std::string_view name : {"WaitTapToPlay", "Finish"}) {
        if (Flow::State* state = LevelLoopStateDB::FindState(name)) {
            state->Reset();
        }
    }
    // Each step is awaited to its end before the next begins, so Setup runs with the tuning final
    // and the UI scene loaded.
    co_await DoLoadRemote();
    co_await Platform::NextFrame();
    co_await DoLoadUI();
    Setup();
}

Platform::Routine GameManager::DoLoadRemote() {
    Remote().Initialize();
    while (!m_IsRemoteReady()) {
        co_await Platform::NextFrame();
    }
    // The level list is built from the remote order and loop start, before the first level.
    RegisterLevels();
    ShowDebugConsole();
    // The frame rate is tuned remotely, so it is applied once the tuning is final.
    Platform::Application::SetTargetFrameRate(m_TargetFrameRate());
}

void GameManager::ShowDebugConsole() {
    if (Platform::GameObject* console = m_DebugConsole.Get()) {
        console->SetActive(m_IsDebug());
    }
}

Platform::Routine GameManager::DoLoadUI() {
    Platform::SceneManager& scenes = Platform::Engine::Current().GetSceneManager();
    // A UI scene that is already loaded is not loaded a second time; both paths still give up a
    // frame before returning.
    if (scenes.IsLoaded(kUIScene)) {
        co_await Platform::NextFrame();
        co_return;
    }
    const std::shared_ptr<Platform::AsyncOperation> load = scenes.LoadSceneAsync(kUIScene);
    while (!load->IsDone()) {
        co_await Platform::NextFrame();
    }
    co_await Platform::NextFrame();
}

// The order matters: the economy is initialised before the time away is handled, and the level
// index is settled before the loop announces its first state with it.
void GameManager::Setup() {
    InitEconomy();
    // With the save, the tuning and the welcome-back pop-up all in.
    TimeAway::OnStart();
    // In debug mode the remote start level replaces the saved one, in the save record too.
    m_CurrentLevelIndex(m_IsDebug() ? m_StartLevelIndex() : m_CurrentLevelIndex());
    Flow::State* first = LevelLoopStateDB::FirstState();
    // FirstState has already logged the reason.
    if (first == nullptr) {
        return;
    }
    m_CurrentLevelState = first;
    StartRoutine(DoLevelLoop(), "DoLevelLoop");
}

// Unlike missing tuning, a missing manager is only logged, and Setup carries on.
void GameManager::InitEconomy() {
    Economy::IncrementalManager* economy = Economy::IncrementalManager::Instance();
    if (economy == nullptr) {
        Core::Logger::LogError(kTag, "there is no IncrementalManager in the loaded scenes, so the upgrades start "
                                     "unset; add one to the first scene");
        return;
    }
    economy->Init();
}

Platform::Routine GameManager::DoLevelLoop() {
    // Tested only between states, so clearing the flag lets the current state finish its action,
    // delay and "End" event first.
    while (m_IsGameReady) {
        Flow::State& current = *m_CurrentLevelState;
        // The start delay passes before the "Start" event and the end delay before the "End"
        // event, so listeners hear both late by that much. A delay of zero or less skips the wait
        // entirely.
        if (current.m_StartDelay > 0.0f) {
            co_await Platform::Seconds(current.m_StartDelay);
        }
        AnnounceState(current, "Start");
        co_await current.DoAction();
        if (current.m_EndDelay > 0.0f) {
            co_await Platform::Seconds(current.m_EndDelay);
        }
        AnnounceState(current, "End");
        // Checked before the assignment, because the top of the loop dereferences
        // m_CurrentLevelState unchecked.
        if (!current.m_NextState) {
            Core::Logger::LogError(kTag, "the state '" + current.GetName() +
                                             "' has no next state, so the level loop stops; set its m_NextState in " +
                                             LevelLoopAssetFile(current.GetName()));
            co_return;
        }
        m_CurrentLevelState = current.m_NextState;
    }
}

void GameManager::AnnounceState(const Flow::State& _state, std::string_view _suffix) const {
    // A state named "Play" raises "PlayStart" and "PlayEnd". The level index is read at each call,
    // so if the action changes it, the "End" event carries the new one.
    Core::EventManager::TriggerEvent(_state.GetName() + std::string(_suffix), Core::EventParams{{"levelindex", m_CurrentLevelIndex()}});
}

}  // namespace Korvel::Flow
