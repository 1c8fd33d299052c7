#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalVariables.h"
#include "core/SingletonComponent.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "flow/LevelLoopStateDB.h"
#include "flow/State.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace Korvel::Flow {

// Starts the game, then runs the level loop until the application quits. The loop is a chain of
// State assets; around each state's action it announces "<state>Start" and "<state>End" on the
// event bus, and the actions poll m_State, which UI controls change through the level-end
// operations below.
class GameManager : public Core::SingletonComponent<GameManager> {
public:
    enum class State {
        Initializing = 0,
        Awaiting = 1,
        ClearingLevel = 2,
        LevelSetingUp = 3,
        WaitingTapToPlay = 4,
        WaitingPlayerAct = 5,
        Playing = 6,
        Finishing = 7,
        Completed = 8,
        Failed = 9,
        NextLevel = 10,
        RestartLevel = 11,
        // The player started over for the long game: the level plays again from a new game's record.
        StartingOver = 12,
    };

    // The value's name, as logs, dumps and the HUD show it.
    static std::string_view ToString(State _state);

    static constexpr std::string_view kUIScene = "UIScene";
    // In debug mode this scene, when loaded, stands in for every level scene.
    static constexpr std::string_view kTestLevelScene = "TestLevelScene";
    // After the first pass through the level order, its looping part is listed this many times.
    static constexpr int kLoopPasses = 100;

    // Editor references; the game reaches these assets through their singletons.
    Platform::Ref<LevelLoopStateDB> m_LevelLoopStates;
    Platform::Ref<Core::LocalVariables> LocalVariables;
    Platform::Ref<Data::RemoteVariables> m_RemoteVariables;
    Platform::Ref<Data::PlayerData> m_PlayerData;
    Platform::Ref<Platform::GameObject> m_DebugConsole;  // shown only in debug mode; may be none

    State m_State = State::Initializing;
    bool m_IsPlayerAct = false;
    Platform::Ref<Flow::State> m_CurrentLevelState;
    std::int32_t m_LastLevelIndex = 0;
    float m_LevelLoadProgression = 0.0f;  // 0 to 1, for the splash screen
    std::vector<std::string> m_Levels;
    bool m_IsGameReady = true;  // the loop runs while it is set

    // Read through to the live tuning and save record on every use.
    std::int32_t m_TargetFrameRate() const;
    bool m_IsDebug() const;
    std::int32_t m_StartLevel() const;  // one-based
    bool m_IsRemoteReady() const;
    // m_StartLevel as a level index, within the save's bounds (0 to SaveRecordCheck::kMostLevelIndex)
    // whatever the tuning says.
    std::int32_t m_StartLevelIndex() const;
    const std::vector<std::string>& m_OriginLevels() const;
    void m_OriginLevels(std::vector<std::string> _levels);
    static std::int32_t m_CurrentLevelIndex();
    static void m_CurrentLevelIndex(std::int32_t _index);
    // The level index after `_index`. A game at the save's last level index
    // (SaveRecordCheck::kMostLevelIndex) plays it again, and an index beyond it, which no save
    // holds, stays where it is.
    static std::int32_t NextLevelIndex(std::int32_t _index);

    // The level scene of a level index. Past the end of the list the game keeps going round the
    // looping part of the order; a negative index plays the first level. With no level order at
    // all there is no level scene: the name is empty.
    std::string GetLevel(std::int32_t _index) const;
    std::string GetCurrentLevel() const;

    void FinishLevel();
    void CompleteLevel();
    void FailLevel();
    void NextLevel();
    void RestartLevel();

    void Initialization();
    // m_Levels: the level order, then its looping part (from m_StartLoopLevel on) kLoopPasses times.
    void RegisterLevels();

    // The first Instance read finds the manager; it does not register itself.
    void Awake() override {}
    void Start() override;

private:
    [[nodiscard]] Platform::Routine DoInitialize();
    [[nodiscard]] Platform::Routine DoLoadRemote();
    [[nodiscard]] Platform::Routine DoLoadUI();
    void Setup();
    [[nodiscard]] Platform::Routine DoLevelLoop();

    std::size_t LoopStartIndex() const;
    void ShowDebugConsole();
    void InitEconomy();
    void AnnounceState(const Flow::State& _state, std::string_view _suffix) const;

    // How many names at the end of m_Levels form the looping part that GetLevel goes round.
    std::size_t m_LoopLevelCount = 0;
};

}  // namespace Korvel::Flow
