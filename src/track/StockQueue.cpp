#include "track/StockQueue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PlayerData.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "track/CoinController.h"

namespace Korvel::Track {

namespace {

void Prune(StockQueue::Coins& coins) {
    std::erase_if(coins, [](const Platform::Ref<CoinController>& coin) { return !coin; });
}

}  // namespace

StockQueue::StockQueue(Parts _parts) : m_Parts(_parts) {}

std::vector<std::int32_t> StockQueue::BuildableCounts(std::vector<std::int32_t>& _counts, std::int32_t _mapIndex) {
    std::int32_t room = kMostCoins;
    bool cut = false;
    for (std::size_t entry = 0; entry < _counts.size(); ++entry) {
        const bool isLevel = entry < static_cast<std::size_t>(CoinController::kMaxLevel);
        const std::int32_t usable = isLevel ? std::clamp(_counts[entry], 0, room) : 0;
        cut = cut || usable != _counts[entry];
        _counts[entry] = usable;
        room -= usable;
    }
    if (cut) {
        Platform::Log::Error("[PlatformController] The save's coin counts for map " + std::to_string(_mapIndex) +
                             " are outside 0 to " + std::to_string(kMostCoins) +
                             " coins in all; the track keeps the first that fit. Correct m_CoinListWithCount in " +
                             Data::PlayerData::FilePath().string() + " to keep others");
    }
    return _counts;
}

void StockQueue::Count(std::vector<std::int32_t>& _counts, std::int32_t _level, std::int32_t _delta) {
    if (_level < 1) {
        return;
    }
    if (_counts.size() < static_cast<std::size_t>(_level)) {
        _counts.resize(static_cast<std::size_t>(_level), 0);
    }
    _counts[static_cast<std::size_t>(_level - 1)] += _delta;
}

CoinController* StockQueue::MakeCoin(const Platform::Ref<Platform::GameObject>& _parent) const {
    Platform::Transform* under = _parent ? &_parent->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Engine::Current().GetPrefabs().Instantiate(m_Parts.coinTemplate, under);
    CoinController* coin = copy != nullptr ? copy->GetComponent<CoinController>() : nullptr;
    if (copy != nullptr && coin == nullptr) {
        Platform::Log::Error("[PlatformController] The coin template \"" + m_Parts.coinTemplate + "\" has no CoinController");
        Platform::Object::Destroy(copy);
        return nullptr;
    }
    // A new coin waits in the stock, which never wraps: a queue longer than the lane waits at
    // its start rather than coming round over the head. It loops once it rides the spiral.
    if (coin != nullptr && coin->m_SplineController) {
        coin->m_SplineController->m_EndBehaviour = Platform::SplineEndBehaviour::Stop;
    }
    return coin;
}

CoinController* StockQueue::Enqueue(std::int32_t _level) {
    CoinController* coin = MakeCoin(m_Parts.holder);
    if (coin == nullptr) {
        return nullptr;
    }
    coin->m_Level = _level;
    Prune(m_Parts.waiting);
    if (Platform::SplineFollower* follower = coin->m_SplineController.Get()) {
        follower->SetEnabled(true);
        follower->m_Speed = 0.0f;
        coin->PlaceOn(m_Parts.stock, m_Parts.stockPos - static_cast<float>(m_Parts.waiting.size()));
    }
    return coin;
}

float StockQueue::GapAtEntry() const {
    // On a closed spiral the end runs into the start, so a coin about to come round is as near
    // the entry as one just past it; counting it keeps two coins from riding on top of each other.
    const Platform::SplinePath* spiral = m_Parts.spiral.Get();
    const float loop = spiral != nullptr && spiral->m_Closed ? spiral->GetLength() : 0.0f;
    float gap = kNoRidingCoinGap;
    for (const auto& coin : m_Parts.riding) {
        if (const CoinController* riding = coin.Get(); riding != nullptr && riding->m_SplineController) {
            float distance = std::abs(riding->m_SplineController->GetAbsolutePosition() - m_Parts.entry);
            if (loop > 0.0f) {
                distance = std::min(distance, loop - distance);
            }
            gap = std::min(gap, distance);
        }
    }
    return gap;
}

bool StockQueue::SpiralHasRoom(float _minGap) const {
    const Platform::SplinePath* spiral = m_Parts.spiral.Get();
    const float length = spiral != nullptr ? spiral->GetLength() : 0.0f;
    if (!(length > 0.0f)) {
        return true;
    }
    std::vector<float> places;
    for (const auto& coin : m_Parts.riding) {
        if (const CoinController* riding = coin.Get(); riding != nullptr && riding->m_SplineController) {
            const float place = std::fmod(riding->m_SplineController->GetAbsolutePosition(), length);
            places.push_back(place < 0.0f ? place + length : place);
        }
    }
    if (places.empty()) {
        return true;
    }
    // On an open spiral only the stretch on the path counts, as GapAtEntry measures it.
    const float entry = m_Parts.entry;
    const float clear = spiral->m_Closed ? std::min(2.0f * _minGap, length)
                                         : std::min(length, entry + _minGap) - std::max(0.0f, entry - _minGap);
    std::ranges::sort(places);
    float widest = places.front() + length - places.back();
    for (std::size_t next = 1; next < places.size(); ++next) {
        widest = std::max(widest, places[next] - places[next - 1]);
    }
    return widest > clear;
}

Platform::Ref<CoinController> StockQueue::PlaceHead(float _speed) {
    Coins& waiting = m_Parts.waiting;
    const Platform::Ref<CoinController> head = waiting.front();
    waiting.erase(waiting.begin());
    m_Parts.riding.push_back(head);
    Platform::SplineFollower* follower = head->m_SplineController.Get();
    if (follower != nullptr) {
        // The queue slides forward by the head's run to the end of the stock path.
        const float step = kStockRunSpeed * Platform::Time::FixedDeltaTime();
        float position = follower->GetAbsolutePosition();
        while (step > 0.0f && position < m_Parts.stockEnd) {
            position += step;
            follower->SetAbsolutePosition(position);
            for (const auto& behind : waiting) {
                if (Platform::SplineFollower* moving = behind->m_SplineController.Get()) {
                    moving->SetAbsolutePosition(moving->GetAbsolutePosition() + step);
                }
            }
        }
        SpaceOut();
        follower->m_EndBehaviour = Platform::SplineEndBehaviour::Loop;
        head->PlaceOn(m_Parts.spiral, m_Parts.entry);
        follower->m_Speed = _speed;
    }
    return head;
}

// Coins that waited together at the start of the lane slide forward together: each stands at
// least a place behind the coin ahead of it, the rest waiting at the start.
void StockQueue::SpaceOut() {
    Coins& waiting = m_Parts.waiting;
    Prune(waiting);
    for (std::size_t place = 1; place < waiting.size(); ++place) {
        const Platform::SplineFollower* ahead = waiting[place - 1]->m_SplineController.Get();
        Platform::SplineFollower* behind = waiting[place]->m_SplineController.Get();
        if (ahead != nullptr && behind != nullptr) {
            behind->SetAbsolutePosition(std::min(behind->GetAbsolutePosition(), ahead->GetAbsolutePosition() - 1.0f));
        }
    }
}

}  // namespace Korvel::Track
