#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplinePath.h"

namespace Korvel::Track {

class CoinController;

// The merge of one track: picks three riding coins of a level, takes them off the track, holds
// the merged coin at the merge point and lets it into the stock queue, and keeps the merges in
// between. It works on the track's coin lists, handed in; what the merge changes beyond them
// (the saved counts, the buttons, the timing) is its caller's.
class CoinMerger {
public:
    using Coins = std::vector<Platform::Ref<CoinController>>;
    struct Lists {
        Coins& all;
        Coins& riding;
        Coins& waiting;
        Coins& picked;
    };
    // What a pick found: whether three coins of a level are picked, and whether levels were
    // looked at in vain before the one found (or none was).
    struct Pick {
        bool found = false;
        bool missedFirst = false;
    };
    explicit CoinMerger(Lists _coins);

    // Three riding coins of the first level that has them, from level 1 up or, when the tuning
    // merges big first, from level 9 down.
    Pick PickThree(bool _bigFirst);
    bool CanMerge() const;
    bool IsPending() const { return !m_Pending.empty(); }

    // Takes the picked coins (three, when CanMerge says so) off every list and sends them to
    // `_target`; the coin of `_level` they make is pending from now on. Returns its place among
    // the pending merges.
    std::size_t Begin(std::int32_t _level, Platform::GameObject& _target);
    // The merged coin at the merge point, held still on the stock path until it joins the queue.
    void Hold(CoinController& _coin, std::int32_t _level, const Platform::Ref<Platform::GameObject>& _target,
              const Platform::Ref<Platform::SplinePath>& _stock, float _stockPos);
    // The merge's coin joins the queue: true when its count is still to be written.
    bool Join(std::size_t _pending);
    // The coin put at the end of the queue under `_holder`, moving on from where it was held.
    void Enqueue(const Platform::Ref<CoinController>& _coin, const Platform::Ref<Platform::GameObject>& _holder,
                 const Platform::Ref<Platform::SplinePath>& _stock);
    // The levels of merged coins not yet in the queue whose counts are not yet written; they are
    // taken as written, so that joining later does not count them again.
    std::vector<std::int32_t> CountPending();

private:
    // A merged coin between the merge and its joining the queue. Its count is written into the
    // record early when the track stops before it joins (a quit, a level change), so the save
    // that follows keeps it; it is then not counted again when it joins.
    struct PendingMerge {
        std::int32_t level = 0;
        bool counted = false;
    };

    Lists m_Coins;
    std::vector<PendingMerge> m_Pending;
};

}  // namespace Korvel::Track
