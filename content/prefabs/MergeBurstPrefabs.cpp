#include "prefabs/MergeBurstPrefabs.h"

#include <string>

#include "feedback/KorvelFeedbackInstantiateObject.h"
#include "feedback/KorvelFeedbackPosition.h"
#include "feedback/KorvelFeedbackScale.h"
#include "feedback/ObjectPooler.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackSetActive.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/PrefabRegistry.h"
#include "scenes/track/Look.h"

namespace Content {

namespace {

using Korvel::Feedback::KorvelFeedbackPosition;
using Korvel::Feedback::KorvelFeedbackScale;

constexpr int kSparksPerBurst = 10;
// Merges come a second apart at most, and a burst is over in well under one: three are plenty.
constexpr int kBurstsShared = 3;
constexpr float kSparkSize = 0.14f;
constexpr float kSparkFlight = 0.45f;
// A burst gives its sparks back after their flight, never during it.
constexpr float kBurstLife = kMergeBurstSeconds;
static_assert(kBurstLife > kSparkFlight);
const glm::vec3 kSparkReachMin{-1.0f, 0.3f, -1.0f};
const glm::vec3 kSparkReachMax{1.0f, 1.4f, 1.0f};
const glm::vec3 kBurstOffset{0.0f, 0.3f, 0.0f};

// A spark flies to a random point around where it was put, shrinking away, then switches itself
// off, which gives it back to its burst's pooler.
void BuildSpark(Platform::GameObject& root) {
    Look::MakeSolid("Glint", root.GetTransform(), Platform::MeshShapes::Box(glm::vec3(kSparkSize)), "SpecialCoin", glm::vec3(0.0f));
    auto& player = root.AddComponent<Platform::FeedbackPlayer>();
    player.m_PlayWhenEnabled = true;
    auto& flight = root.AddComponent<KorvelFeedbackPosition>();
    flight.AnimatePositionTargets.emplace_back(&root);
    flight.Mode = KorvelFeedbackPosition::Modes::RandomDestination;
    flight.Space = KorvelFeedbackPosition::Spaces::World;
    flight.AnimatePositionDuration = kSparkFlight;
    flight.MinPosition = kSparkReachMin;
    flight.MaxPosition = kSparkReachMax;
    flight.SetInactiveOnFinish = true;
    player.m_Feedbacks.emplace_back(flight);
    auto& fade = root.AddComponent<KorvelFeedbackScale>();
    fade.AnimateScaleTarget = root;
    fade.AnimateScaleDuration = kSparkFlight;
    fade.RemapCurveZero = 0.0f;
    fade.RemapCurveOne = 1.0f;
    const Platform::AnimationCurve shrink({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    fade.AnimateScaleX = shrink;
    fade.AnimateScaleY = shrink;
    fade.AnimateScaleZ = shrink;
    player.m_Feedbacks.emplace_back(fade);
}

// A burst keeps its sparks in a pooler of its own and switches itself off once they have flown.
void BuildBurst(Platform::GameObject& root) {
    auto& sparks = root.AddComponent<Korvel::Feedback::ObjectPooler>();
    sparks.GameObjectToPool = std::string(kMergeSparkPrefab);
    sparks.PoolSize = kSparksPerBurst;
    sparks.PoolCanExpand = false;
    sparks.m_PoolParent = root;
    auto& player = root.AddComponent<Platform::FeedbackPlayer>();
    player.m_PlayWhenEnabled = true;
    auto& off = root.AddComponent<Platform::FeedbackSetActive>();
    off.m_Target = root;
    off.m_State = Platform::FeedbackSetActive::States::Inactive;
    off.m_Timing.m_InitialDelay = kBurstLife;
    player.m_Feedbacks.emplace_back(off);
}

void ScatterSparks(Platform::GameObject* burst) {
    auto* sparks = burst != nullptr ? burst->GetComponent<Korvel::Feedback::ObjectPooler>() : nullptr;
    if (sparks == nullptr) {
        return;  // every burst was still flying: this merge goes without one
    }
    for (int i = 0; i < kSparksPerBurst; ++i) {
        Platform::GameObject* spark = sparks->GetPooledGameObject();
        if (spark == nullptr) {
            return;
        }
        spark->GetTransform().SetPosition(burst->GetTransform().GetPosition());
        spark->GetTransform().SetLocalScale(glm::vec3(1.0f));
        spark->SetActive(true);
    }
}

}  // namespace

void RegisterMergeBurstPrefabs(Platform::PrefabRegistry& prefabs) {
    prefabs.Register(std::string(kMergeSparkPrefab), BuildSpark);
    prefabs.Register(std::string(kMergeBurstPrefab), BuildBurst);
}

void AddMergeBurst(Platform::FeedbackPlayer& player) {
    auto& spawn = player.GetGameObject().AddComponent<Korvel::Feedback::KorvelFeedbackInstantiateObject>();
    spawn.GameObjectToInstantiate = std::string(kMergeBurstPrefab);
    spawn.PositionMode = Korvel::Feedback::KorvelFeedbackInstantiateObject::PositionModes::FeedbackPosition;
    spawn.m_RotationMode = Korvel::Feedback::KorvelFeedbackInstantiateObject::RotationModes::WorldPosition;
    spawn.VfxPositionOffset = kBurstOffset;
    spawn.VfxCreateObjectPool = true;
    spawn.VfxObjectPoolSize = kBurstsShared;
    spawn.m_MutualizeWaitingPools = true;
    spawn.m_PoolName = "MergeBursts";
    spawn.OnSpawn.AddListener(ScatterSparks);
    player.m_Feedbacks.emplace_back(spawn);
}

}  // namespace Content
