/*
 * Turns three riding coins of one level into a merged coin, working directly on the caller's
 * lists, which are held by reference and must outlive the merger. PickThree fills the picked list,
 * CanMerge checks it, and Begin takes those coins off the other lists and opens a pending entry.
 * Hold then parks the merged coin on the stock path, Join closes the entry and Enqueue puts the
 * coin in the queue. The index Begin returns is what ties a merge to its later Join.
 */
#include "track/CoinMerger.h"

#include <algorithm>

#include "platform/object/Transform.h"
#include "platform/spline/SplineFollower.h"
#include "track/CoinController.h"

namespace Korvel::Track {

namespace {

void Prune(CoinMerger::Coins& coins) {
    std::erase_if(coins, [](const Platform::Ref<CoinController>& coin) { return !coin; });
}

void Remove(CoinMerger::Coins& coins, const CoinController* coin) {
    std::erase_if(coins, [coin](const Platform::Ref<CoinController>& entry) { return entry.Get() == coin; });
}

}  // namespace

CoinMerger::CoinMerger(Lists _coins) : m_Coins(_coins) {}

CoinMerger::Pick CoinMerger::PickThree(bool _bigFirst) {
    Prune(m_Coins.riding);
    Pick pick;
    // Covers levels 1 to kMaxLevel - 1, so coins of the top level are never picked.
    for (int step = 0; step < CoinController::kMaxLevel - 1; ++step) {
        const std::int32_t level = _bigFirst ? CoinController::kMaxLevel - 1 - step : 1 + step;
        m_Coins.picked.clear();
        for (const auto& coin : m_Coins.riding) {
            if (coin->m_Level == level) {
                m_Coins.picked.push_back(coin);
                if (m_Coins.picked.size() == 3) {
                    break;
                }
            }
        }
        if (m_Coins.picked.size() == 3) {
            pick.found = true;
            return pick;
        }
        // A search that finds nothing leaves up to two coins of the last level tried in the picked
        // list; CanMerge turns that down by the size.
        pick.missedFirst = true;
    }
    return pick;
}

bool CoinMerger::CanMerge() const {
    return m_Coins.picked.size() == 3 &&
           std::ranges::all_of(m_Coins.picked, [](const auto& coin) { return coin.Get() != nullptr; });
}

std::size_t CoinMerger::Begin(std::int32_t _level, Platform::GameObject& _target) {
    Prune(m_Coins.picked);
    for (const Platform::Ref<CoinController>& coin : m_Coins.picked) {
        Remove(m_Coins.all, coin.Get());
        Remove(m_Coins.riding, coin.Get());
        Remove(m_Coins.waiting, coin.Get());
        coin->Merge(_target);
    }
    m_Coins.picked.clear();
    // The entry stays at this index until the whole list is cleared, so the caller can keep it for
    // Join.
    m_Pending.push_back({_level, false});
    return m_Pending.size() - 1;
}

void CoinMerger::Hold(CoinController& _coin, std::int32_t _level, const Platform::Ref<Platform::GameObject>& _target,
                      const Platform::Ref<Platform::SplinePath>& _stock, float _stockPos) {
    if (Platform::GameObject* target = _target.Get()) {
        _coin.GetTransform().SetPosition(target->GetTransform().GetPosition());
    }
    _coin.MergeSpawn();
    _coin.m_Level = _level;
    Prune(m_Coins.waiting);
    if (Platform::SplineFollower* follower = _coin.m_SplineController.Get()) {
        follower->m_Path = _stock;
        follower->m_Speed = 0.0f;
        follower->SetEnabled(false);
        // One unit of path per waiting coin: with a stock position of 10 and two coins waiting,
        // the merged coin is held at 8. Dead entries are pruned first so that they take up no
        // place.
        follower->SetAbsolutePosition(_stockPos - static_cast<float>(m_Coins.waiting.size()));
        _coin.GetTransform().SetPosition(_target ? _target->GetTransform().GetPosition() : _coin.GetTransform().GetPosition());
    }
}

// Level 0 marks an entry as joined; entries are not erased singly, as that would shift the indexes
// Begin gave out. With merges 0 and 1 open, joining 0 leaves both entries in place, and joining 1
// then clears the list. The counted mark is read first, before the clearing can drop it.
bool CoinMerger::Join(std::size_t _pending) {
    const bool counted = _pending < m_Pending.size() && m_Pending[_pending].counted;
    if (_pending < m_Pending.size()) {
        m_Pending[_pending].level = 0;
    }
    if (std::ranges::all_of(m_Pending, [](const PendingMerge& entry) { return entry.level == 0; })) {
        m_Pending.clear();
    }
    return !counted;
}

void CoinMerger::Enqueue(const Platform::Ref<CoinController>& _coin, const Platform::Ref<Platform::GameObject>& _holder,
                         const Platform::Ref<Platform::SplinePath>& _stock) {
    CoinController* joining = _coin.Get();
    if (joining == nullptr) {
        return;
    }
    joining->GetTransform().SetParent(_holder ? &_holder->GetTransform() : nullptr, true);
    if (Platform::SplineFollower* follower = joining->m_SplineController.Get()) {
        follower->SetEnabled(true);
        joining->PlaceOn(_stock, follower->GetAbsolutePosition());
    }
    m_Coins.waiting.push_back(_coin);
    m_Coins.all.push_back(_coin);
}

std::vector<std::int32_t> CoinMerger::CountPending() {
    std::vector<std::int32_t> levels;
    for (PendingMerge& entry : m_Pending) {
        if (entry.level != 0 && !entry.counted) {
            levels.push_back(entry.level);
            entry.counted = true;
        }
    }
    return levels;
}

}  // namespace Korvel::Track
