#pragma once

#include <cstdint>

#include "core/RemoteData.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// The long game: once the player has earned m_UnlockEarnings over all their games they may start
// over for a permanent income multiplier of 1 + m_BonusAtUnlock * (lifetime / m_UnlockEarnings) ^
// m_Growth. The offer stands only while it raises the multiplier by at least m_LeastGain times.
// Prices rise with the multiplier to the power m_PriceShare (0 leaves them, 1 would take the whole
// multiplier back), so a game started over is quicker than the last, not a rush through prices
// worth nothing. Between start overs the old maps keep counting: every m_MasteryLevels levels of
// an upgrade on any unlocked map, and its last level, add m_MasteryBonus to all income.
struct PrestigeData : Core::RemoteData {
    double m_UnlockEarnings = 1.0e10;
    float m_BonusAtUnlock = 1.0f;
    float m_Growth = 0.7f;
    float m_LeastGain = 2.0f;
    float m_PriceShare = 0.0f;
    std::int32_t m_MasteryLevels = 25;
    float m_MasteryBonus = 0.05f;

    template <class V>
    void Fields(V& v) {
        v("m_UnlockEarnings", m_UnlockEarnings);
        v("m_BonusAtUnlock", m_BonusAtUnlock);
        v("m_Growth", m_Growth);
        v("m_LeastGain", m_LeastGain);
        v("m_PriceShare", m_PriceShare);
        v("m_MasteryLevels", m_MasteryLevels);
        v("m_MasteryBonus", m_MasteryBonus);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote
