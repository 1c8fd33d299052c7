#include "track/CoinController.h"

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "data/PrestigeProgress.h"
#include "data/RemoteVariables.h"
#include "economy/MapMastery.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

namespace Korvel::Track {

void CoinController::Setup() {
    ShowLevelModel();
    m_CoinAmount = ValueOfLevel(m_Level);
}

std::int64_t CoinController::ValueOfLevel(std::int32_t level) {
    auto* remote = Data::RemoteVariables::Instance();
    auto* player = Data::PlayerData::Instance();
    if (remote == nullptr || player == nullptr) {
        return 0;
    }
    const auto& table = remote->m_Parameters.m_CoinLevels;
    if (level < 1 || static_cast<std::size_t>(level) > table.size()) {
        Platform::Log::Error("[CoinController] No coin value for level " + std::to_string(level) +
                             "; the coin earns nothing");
        return 0;
    }
    // A coin earns at a gate and never pays for passing one, however the tuning multiplies.
    float factor = Core::MoneyAmount::UsableAmount(remote->m_Parameters.m_MapCoinAmountMultiply *
                                                static_cast<float>(player->m_Data.m_ActiveMapIndex));
    if (factor == 0.0f) {
        factor = 1.0f;
    }
    // The long game's multiplier and the old maps' bonus are in the coin's value, so the gates,
    // the shown rates, the maps not shown and the time away all pay them alike.
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    const double prestige = progress != nullptr ? progress->Multiplier() : 1.0;
    const auto lasting = static_cast<float>(prestige * Economy::MapMastery::Current());
    const auto value = static_cast<float>(table[static_cast<std::size_t>(level - 1)].m_CoinAmount);
    return Core::MoneyAmount::TruncateToInt64(Core::MoneyAmount::UsableAmount(factor * lasting * value));
}

CoinController* CoinController::OfBody(const Platform::Component& body) {
    Platform::GameObject& object = body.GetGameObject();
    return object.CompareTag("Coin") ? object.GetComponent<CoinController>() : nullptr;
}

void CoinController::ShowLevelModel() const {
    Platform::GameObject* models = m_MeshPlaceHolder.Get();
    if (models == nullptr) {
        return;
    }
    Platform::Transform& holder = models->GetTransform();
    if (m_Level >= 1 && m_Level <= holder.GetChildCount()) {
        holder.GetChild(m_Level - 1).GetGameObject().SetActive(true);
    }
}

void CoinController::PlaceOn(const Platform::Ref<Platform::SplinePath>& _path, float _distance) {
    Platform::SplineFollower* follower = m_SplineController.Get();
    if (follower == nullptr) {
        return;
    }
    follower->m_Path = _path;
    follower->SetAbsolutePosition(_distance);
    // The physics sweeps a body from where the last step saw it, or from where it joined the
    // collision world: joining again here starts the coin's sweeps at its new place.
    for (Platform::Collider* body : GetGameObject().GetComponents<Platform::Collider>()) {
        if (body->IsEnabled()) {
            body->SetEnabled(false);
            body->SetEnabled(true);
        }
    }
}

void CoinController::MergeSpawn() { Play(m_MergeSpawnFeedbacks); }

void CoinController::Merge(Platform::GameObject& _target) {
    GetTransform().SetParent(&_target.GetTransform(), true);
    if (auto* follower = m_SplineController.Get()) {
        follower->SetEnabled(false);
    }
    // On its way to the merge point the coin earns nothing, and once the merged coin stands
    // there it is gone, whatever its feedback shows.
    for (Platform::Collider* body : GetGameObject().GetComponents<Platform::Collider>()) {
        body->SetEnabled(false);
    }
    Platform::Object::Destroy(&GetGameObject(), kMergedAway);
    Play(m_MergeFeedbacks);
}

void CoinController::SpeedUp(float _speed) {
    if (auto* follower = m_SplineController.Get()) {
        follower->m_Speed = _speed;
    }
    Play(m_SpeedUpFeedbacks);
    SetPitch(kSpeedUpPitch);
}

void CoinController::SpeedDown(float _speed) {
    if (auto* follower = m_SplineController.Get()) {
        follower->m_Speed = _speed;
    }
    Play(m_SpeedDownFeedbacks);
    SetPitch(kSpeedDownPitch);
}

void CoinController::SplineStart() {
    Stop(m_SplineEndFeedbacks);
    Play(m_SplineStartFeedbacks);
    m_InPlatform = true;
    // Coins reach the platform long after the track came up (bought, merged, or a lap on):
    // each is heard from its first entry, not only those riding there when the map was shown.
    PlayRidingSound();
}

void CoinController::SplineEnd() {
    Stop(m_SplineStartFeedbacks);
    Play(m_SplineEndFeedbacks);
    m_InPlatform = false;
}

void CoinController::LateUpdate() {
    auto* player = Data::PlayerData::Instance();
    if (auto* sound = m_AudioSource.Get(); sound != nullptr && player != nullptr) {
        sound->SetEnabled(player->m_Data.m_Settings.m_IsSoundOn);
    }
}

void CoinController::PlayRidingSound() const {
    if (auto* sound = m_AudioSource.Get(); sound != nullptr && !sound->IsPlaying()) {
        sound->Play();
    }
}

void CoinController::SetPitch(float pitch) const {
    if (auto* sound = m_AudioSource.Get()) {
        sound->SetPitch(pitch);
    }
}

void CoinController::Play(const Platform::Ref<Platform::FeedbackPlayer>& feedback) {
    if (auto* player = feedback.Get()) {
        player->PlayFeedbacks();
    }
}

void CoinController::Stop(const Platform::Ref<Platform::FeedbackPlayer>& feedback) {
    if (auto* player = feedback.Get()) {
        player->StopFeedbacks();
    }
}

}  // namespace Korvel::Track
