/*
 * Pays the player for each coin that enters the gate's trigger and floats the amount as a text. A
 * pass runs from OnTriggerEnter through the payment to ShowAmount, which takes a text from the
 * ring built in Awake, writes the amount into it and queues its hiding. Update works that queue
 * off by time. AmountText keeps the last few strings written, so repeated amounts are not
 * formatted again.
 */
#include "track/InComeGateController.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/MoneyAmount.h"
#include "data/PlayerData.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/ui/Text.h"
#include "track/CoinController.h"
#include "track/IncomeTxtController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "track/TrackListener.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::Track {

void InComeGateController::Awake() {
    Platform::PrefabRegistry& prefabs = Platform::Engine::Current().GetPrefabs();
    m_PendingHides.reserve(kPendingHidesReserved);
    for (Pool& pool : m_Pools) {
        pool.m_PooledObjects.clear();
        pool.m_Next = 0;
        // A template that can't be instantiated ends the filling early and leaves a shorter or
        // empty ring, which GetPooledObject copes with.
        for (std::int32_t n = 0; n < pool.m_PoolSize; ++n) {
            Platform::GameObject* copy = prefabs.Instantiate(pool.m_ObjectTemplate, &GetTransform());
            if (copy == nullptr) {
                break;
            }
            copy->SetActive(false);
            pool.m_PooledObjects.emplace_back(copy);
        }
    }
}

Platform::GameObject* InComeGateController::GetPooledObject(std::int32_t _Index) {
    if (_Index < 0 || static_cast<std::size_t>(_Index) >= m_Pools.size()) {
        return nullptr;
    }
    Pool& pool = m_Pools[static_cast<std::size_t>(_Index)];
    auto& ring = pool.m_PooledObjects;
    while (!ring.empty()) {
        // m_Next may stand one past the end after a take or an erase; the remainder brings it back
        // to the front. In a ring of three, 3 becomes 0.
        pool.m_Next %= ring.size();
        if (Platform::GameObject* text = ring[pool.m_Next].Get()) {
            text->SetActive(true);
            ++pool.m_Next;
            return text;
        }
        // m_Next stays put, as the entry behind the erased one slides into its place. Each turn
        // either returns or shortens the ring, so the loop ends.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(pool.m_Next));  // destroyed: it leaves the ring
    }
    return nullptr;
}

// The index is ignored: texts come from the first pool.
Platform::GameObject* InComeGateController::GetObj(std::int32_t) { return GetPooledObject(0); }

void InComeGateController::OnTriggerEnter(Platform::Collider& other) {
    CoinController* coin = CoinController::OfBody(other);
    if (coin == nullptr) {
        return;
    }
    if (auto* feedback = m_InteractFeedbacks.Get()) {
        feedback->RevertFeedbacks();
    }
    float amount = static_cast<float>(coin->m_CoinAmount);
    if (const PlatformController* track = MapManager::ShownTrack(); track != nullptr && track->m_IncomeBoost) {
        amount = Core::MoneyAmount::UsableAmount(track->m_IncomeBoostMultiplier * amount);
    }
    if (auto* player = Data::PlayerData::Instance()) {
        // Whole units are paid, while the text gets the amount before truncation: a coin of 5 with
        // a boost of 1.5 gives 7.5, of which 7 is paid.
        player->IncreaseCoin(Core::MoneyAmount::TruncateToInt64(amount));
    }
    ShowAmount(amount);
    if (TrackListener* hud = TrackListener::Current()) {
        hud->GatePaid();
    }
    if (auto* feedback = m_InteractFeedbacks.Get()) {
        feedback->PlayFeedbacks();
    }
    PlayLevelFeedback(coin->m_Level);
}

void InComeGateController::PlayLevelFeedback(std::int32_t level) const {
    if (m_LevelFeedbacks.empty()) {
        return;
    }
    // Level 1 maps to entry 0. With three entries, level 7 gives 6 and is clamped to 2, and a
    // level below 1 falls back to entry 0.
    const auto last = static_cast<std::int32_t>(m_LevelFeedbacks.size()) - 1;
    if (auto* feedback = m_LevelFeedbacks[static_cast<std::size_t>(std::clamp(level - 1, 0, last))].Get()) {
        feedback->PlayFeedbacks();
    }
}

void InComeGateController::Update() {
    // Each shown text goes 0.8 s after its showing; a text taken again from the ring meanwhile
    // still goes at the earlier time, as the ring is meant to work.
    const double now = Platform::Time::TimeSinceStart();
    // Entries are queued in order of showing with the same delay, so the earliest stands in front
    // and the scan can stop at the first one not yet due. Those passed are erased in one go after
    // the loop.
    std::size_t due = 0;
    while (due < m_PendingHides.size() && m_PendingHides[due].at <= now) {
        if (Platform::GameObject* label = m_PendingHides[due].text.Get()) {
            label->SetActive(false);
        }
        ++due;
    }
    m_PendingHides.erase(m_PendingHides.begin(), m_PendingHides.begin() + static_cast<std::ptrdiff_t>(due));
}

void InComeGateController::ShowAmount(float amount) {
    Platform::GameObject* text = GetObj(0);
    if (text == nullptr) {
        return;
    }
    m_PendingHides.push_back({Platform::Ref<Platform::GameObject>(text), Platform::Time::TimeSinceStart() + kTextShowTime});
    if (auto* controller = text->GetComponent<IncomeTxtController>()) {
        controller->Show(AmountText(amount));
    }
}

// The reference points into m_AmountTexts and holds only until the next call, which may clear,
// grow or overwrite the list.
const std::string& InComeGateController::AmountText(float amount) {
    // The texts are written in the notation of the moment: a switch in the settings writes them anew.
    if (const Data::GameSettings::Notation notation = UI::DisplayNumbers::CurrentNotation(); notation != m_AmountNotation) {
        m_AmountTexts.clear();
        m_OldestAmountText = 0;
        m_AmountNotation = notation;
    }
    // By the bits: -0 and 0, or two NaNs, may be written out differently.
    const auto bits = std::bit_cast<std::uint32_t>(amount);
    for (const AmountShown& shown : m_AmountTexts) {
        if (std::bit_cast<std::uint32_t>(shown.amount) == bits) {
            return shown.text;
        }
    }
    AmountShown written{amount, UI::DisplayNumbers::GateAmount(amount) + "$"};
    if (m_AmountTexts.size() < kAmountTextsKept) {
        return m_AmountTexts.emplace_back(std::move(written)).text;
    }
    // Oldest means written first, not used least recently. With eight texts kept, the ninth amount
    // overwrites entry 0, the tenth entry 1, and after entry 7 the index returns to 0.
    AmountShown& oldest = m_AmountTexts[m_OldestAmountText];
    m_OldestAmountText = (m_OldestAmountText + 1) % kAmountTextsKept;
    oldest = std::move(written);
    return oldest.text;
}

}  // namespace Korvel::Track
