#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "ui/ChanceMeter.h"
#include "ui/EventScreen.h"

namespace Korvel::UI {

// Shown while the level loop is in its Completed state: the level's reward. Each time the screen
// comes up the chance meter starts a run with the level's base reward; the amount the player
// takes - claimed after a rewarded advertisement, or collected - goes to the money, a burst of
// currency icons flies to the money bar, and the level moves on.
//
// Prototype builds show a reward box instead of the meter and move on by collecting; shipped
// builds (SoftLaunch, Launch) show the meter and move on by claiming or by collecting. One reward
// is paid per showing: once one is taken, further claims and collects of that showing are ignored.
class CompletedScreen : public EventScreen<CompletedScreen> {
public:
    static constexpr std::string_view kShowEvent = "LevelCompleteStart";
    static constexpr std::string_view kHideEvent = "LevelCompleteEnd";

    // The base reward: this many seconds of the income of all maps, and never less than the floor.
    static constexpr float kBaseRewardIncomeSeconds = 30.0f;
    static constexpr std::int32_t kLeastBaseReward = 100;

    // The reward sequence.
    static constexpr int kCurrencyCount = 10;
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kBurstRadius = 20.0f;  // world units
    static constexpr float kBurstPause = 0.2f;
    static constexpr float kCurrencySpeed = 5.0f;  // movement parameter units per second
    static constexpr float kFlightStagger = 0.1f;
    // Past 1 a movement holds its end position a little before it counts as done.
    static constexpr float kMovementEnd = 1.1f;
    static constexpr int kLeastSpin = -120;
    static constexpr int kMostSpin = 119;

    Platform::Ref<ChanceMeter> m_ChanceMeter;
    Platform::Ref<Platform::GameObject> m_RewardBox;
    Platform::Ref<Platform::GameObject> m_ProgressiveUnlockContainer;
    std::string m_CurrencyPrefab;  // the prefab copied for each currency icon
    Platform::Ref<Platform::GameObject> m_CurrencySpawnPoint;
    Platform::Ref<Platform::GameObject> m_CurrencyTargetPoint;
    Platform::Ref<Platform::FeedbackPlayer> m_CurrencySpawnHaptic;
    Platform::Ref<Platform::FeedbackPlayer> m_CurrencyMoveHaptic;

    // max(kLeastBaseReward, the all-maps income over kBaseRewardIncomeSeconds); the floor alone
    // without a map manager.
    static std::int64_t BaseReward();

    void OnEnable() override;
    void OnDisable() override;

    void OnChanceMeterRewardCollected(std::int64_t _amount);
    void OnChanceMeterRewardClaimed(std::int64_t _amount);
    // The reward sequence, then the next level.
    void StartReward();
    // Prototype builds: the reward sequence alone; other builds: nothing.
    void StartRewardAndWait();
    void OnClickNextBtn();

protected:
    void Show() override;

private:
    // Credits the amount and starts the reward sequence, once per showing.
    void TakeReward(std::int64_t _amount);
    [[nodiscard]] Platform::Routine DOReward(std::function<void()> _completion);
    [[nodiscard]] Platform::Routine DOCurrencyMove(Platform::Ref<Platform::GameObject> _object, glm::vec3 _from,
                                                   glm::vec3 _to, float _speed, float _delay, bool _rotate,
                                                   bool _autoDestroy);
    // The burst: the icons copied at the spawn point, each already moving out.
    std::vector<Platform::Ref<Platform::GameObject>> SpawnCurrencies();
    void RemoveMeterListeners();

    bool m_RewardTaken = false;
    std::optional<Platform::CallbackList<std::int64_t>::ListenerId> m_CollectedListener;
    std::optional<Platform::CallbackList<std::int64_t>::ListenerId> m_ClaimedListener;
};

}  // namespace Korvel::UI
