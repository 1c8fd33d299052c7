/*
 * Pays the level's reward and plays the currency flight that leads to the next level. Show hands
 * the base reward to the meter, whose collected or claimed event comes back to TakeReward. That
 * credits the coins once and starts DOReward, which spawns icons in a burst, sends them one after
 * another to the target and finally asks for the next level. The listeners live from OnEnable to
 * OnDisable, and m_RewardTaken guards the payment until the screen is newly shown.
 */
#include "ui/CompletedScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/scene/PrefabRegistry.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

namespace {

// An unset object counts as the world origin, so the flights still run without their scene points.
glm::vec3 WorldPosition(const Platform::Ref<Platform::GameObject>& _object) {
    return _object ? _object->GetTransform().GetPosition() : glm::vec3(0.0f);
}

// Uniform over the disc's area, not its radius, so the burst is not crowded in the middle.
glm::vec2 RandomPointInUnitDisc() {
    // The square root evens out the area: a random value of 0.25 gives radius 0.5, and the disc
    // within that radius is a quarter of the whole.
    const float radius = std::sqrt(Platform::Random::Value());
    const float angle = Platform::Random::Value() * 2.0f * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void AskForNextLevel() {
    if (Flow::GameManager* game = Flow::GameManager::Instance()) {
        game->NextLevel();
    }
}

}  // namespace

// The reward is a fixed number of seconds' worth of the income of the maps, cut to a whole number.
// With no income or no MapManager the product is 0 and the least reward applies.
std::int32_t CompletedScreen::BaseReward() {
    const Track::MapManager* maps = Track::MapManager::Instance();
    const float income = maps != nullptr ? maps->m_AllMapCoinPerSec : 0.0f;
    return std::max(kLeastBaseReward, Core::MoneyAmount::TruncateToInt32(kBaseRewardIncomeSeconds * income));
}

void CompletedScreen::OnEnable() {
    EventScreen::OnEnable();
    ChanceMeter* meter = m_ChanceMeter.Get();
    if (meter == nullptr) {
        return;
    }
    // Every build moves on by collecting: in a shipped build the collect button is the one way
    // on for a player who does not watch the advertisement. Prototype builds hear no claims.
    m_CollectedListener = meter->onRewardCollected.AddListener(
        [this](std::int32_t _amount) { OnChanceMeterRewardCollected(_amount); });
    if (!ChanceMeter::IsPrototypeBuild()) {
        m_ClaimedListener = meter->onRewardClaimed.AddListener(
            [this](std::int32_t _amount) { OnChanceMeterRewardClaimed(_amount); });
    }
}

void CompletedScreen::OnDisable() {
    EventScreen::OnDisable();
    RemoveMeterListeners();
}

// Removes just the listeners that were added, since a prototype build has no claim token. The
// tokens are cleared even if the meter has gone, so a second call does nothing.
void CompletedScreen::RemoveMeterListeners() {
    ChanceMeter* meter = m_ChanceMeter.Get();
    if (meter != nullptr && m_CollectedListener) {
        meter->onRewardCollected.RemoveListener(*m_CollectedListener);
    }
    if (meter != nullptr && m_ClaimedListener) {
        meter->onRewardClaimed.RemoveListener(*m_ClaimedListener);
    }
    m_CollectedListener.reset();
    m_ClaimedListener.reset();
}

void CompletedScreen::Show() {
    // Read before the base call, while it still tells the state the screen was in. Showing a
    // screen that is already shown must not restart the meter or allow a second payment.
    const bool revealed = m_State != State::Shown;
    EventScreen::Show();
    SetActive(m_RewardBox, ChanceMeter::IsPrototypeBuild());
    if (!revealed) {
        return;
    }
    // A new showing is a new level's reward.
    m_RewardTaken = false;
    if (ChanceMeter* meter = m_ChanceMeter.Get()) {
        meter->Setup(BaseReward());
    }
}

void CompletedScreen::OnChanceMeterRewardCollected(std::int32_t _amount) { TakeReward(_amount); }

void CompletedScreen::OnChanceMeterRewardClaimed(std::int32_t _amount) { TakeReward(_amount); }

// Both meter events end here. Without PlayerData no coins are credited, but the animation and the
// move to the next level still follow.
void CompletedScreen::TakeReward(std::int32_t _amount) {
    if (m_RewardTaken) {
        return;
    }
    m_RewardTaken = true;
    if (Data::PlayerData* player = Data::PlayerData::Instance()) {
        player->IncreaseCoin(_amount);
    }
    StartReward();
}

void CompletedScreen::StartReward() { StartRoutine(DOReward(AskForNextLevel), "DOReward"); }

// Plays the same sequence with an empty completion, so the screen stays until something else moves
// it on.
void CompletedScreen::StartRewardAndWait() {
    if (ChanceMeter::IsPrototypeBuild()) {
        StartRoutine(DOReward({}), "DOReward");
    }
}

// Moves on directly, without paying a reward or waiting for the icons.
void CompletedScreen::OnClickNextBtn() { AskForNextLevel(); }

// The completion is taken by value because the routine outlives the call that started it and needs
// its own copy across the waits.
Platform::Routine CompletedScreen::DOReward(std::function<void()> _completion) {
    co_await Platform::Seconds(kFirstWait);
    const std::vector<Platform::Ref<Platform::GameObject>> icons = SpawnCurrencies();
    if (m_CurrencySpawnHaptic) {
        m_CurrencySpawnHaptic->PlayFeedbacks();
    }
    co_await Platform::Seconds(kBurstPause);
    // The target is read once, so the icons all head for the same point even if it moves during
    // the flights.
    const glm::vec3 target = WorldPosition(m_CurrencyTargetPoint);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const float delay = kFlightStagger * static_cast<float>(i);
        // The start point is read now, not after the delay, so the burst should have settled
        // within kBurstPause; otherwise an icon jumps back when its flight begins. The stagger
        // grows by index: the third icon waits twice kFlightStagger.
        Platform::Routine flight = DOCurrencyMove(icons[i], WorldPosition(icons[i]), target, kCurrencySpeed, delay,
                                                  false, true);
        if (i + 1 < icons.size()) {
            StartRoutine(std::move(flight), "DOCurrencyMove");
        } else {
            // The flights share one speed and this one has the longest delay, so waiting for it
            // covers the others. With no icons the loop is skipped and the completion runs
            // straight away.
            co_await std::move(flight);  // the last flight ends the sequence
        }
    }
    if (_completion) {
        _completion();
    }
}

std::vector<Platform::Ref<Platform::GameObject>> CompletedScreen::SpawnCurrencies() {
    std::vector<Platform::Ref<Platform::GameObject>> icons;
    Platform::PrefabRegistry& prefabs = Platform::Engine::Current().GetPrefabs();
    Platform::Transform* parent = m_CurrencySpawnPoint ? &m_CurrencySpawnPoint->GetTransform() : nullptr;
    const glm::vec3 spawn = WorldPosition(m_CurrencySpawnPoint);
    for (int i = 0; i < kCurrencyCount; ++i) {
        Platform::GameObject* copy = prefabs.Instantiate(m_CurrencyPrefab, parent);
        if (copy == nullptr) {
            break;  // the registry has said which prefab is missing; once is enough
        }
        // Placed before it is activated, so the icon does not appear anywhere but the spawn point.
        copy->GetTransform().SetPosition(spawn);
        icons.emplace_back(copy);
        copy->SetActive(true);
        // The offset lies in the x-y plane, so the icon keeps the spawn point's depth.
        const glm::vec3 burst = spawn + glm::vec3(kBurstRadius * RandomPointInUnitDisc(), 0.0f);
        StartRoutine(DOCurrencyMove(copy, spawn, burst, kCurrencySpeed, 0.0f, true, false), "DOCurrencyMove");
    }
    return icons;
}

// Moves one icon along a straight line, for the burst and for the flight to the target alike. The
// reference is held by value and tested again after each wait, since the icon may be destroyed in
// between.
Platform::Routine CompletedScreen::DOCurrencyMove(Platform::Ref<Platform::GameObject> _object, glm::vec3 _from,
                                                  glm::vec3 _to, float _speed, float _delay, bool _rotate,
                                                  bool _autoDestroy) {
    co_await Platform::Seconds(_delay);
    if (!_object) {
        co_return;
    }
    const glm::vec3 startAngles = _object->GetTransform().GetEulerAngles();
    const glm::vec3 endAngles(0.0f, 0.0f, static_cast<float>(Platform::Random::Range(kLeastSpin, kMostSpin + 1)));
    float u = 0.0f;
    while (u < kMovementEnd) {
        if (!_object) {
            co_return;
        }
        Platform::Transform& transform = _object->GetTransform();
        // Keeps the icon on its end point if the parameter passes 1.
        const float along = std::clamp(u, 0.0f, 1.0f);
        transform.SetPosition(_from + (_to - _from) * along);
        if (_rotate) {
            transform.SetLocalEulerAngles(startAngles + (endAngles - startAngles) * along);
        }
        // The parameter grows with time and not with distance, so near and far targets take
        // equally long: kMovementEnd divided by the speed, in seconds.
        u += Platform::Time::DeltaTime() * _speed;
        co_await Platform::NextFrame();
    }
    if (m_CurrencyMoveHaptic) {
        m_CurrencyMoveHaptic->PlayFeedbacks();
    }
    co_await Platform::NextFrame();
    // Burst flights pass false here, because the same icons are needed again for the flight to the
    // target.
    if (_autoDestroy && _object) {
        _object->SetActive(false);
        Platform::Object::Destroy(_object.Get());
    }
}

}  // namespace Korvel::UI
