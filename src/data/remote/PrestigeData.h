#pragma once

#include "core/RemoteData.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// The long game: once the player has earned m_UnlockEarnings over all their games they may start
// over for a permanent income multiplier of 1 + m_BonusAtUnlock * (lifetime / m_UnlockEarnings) ^
// m_Growth. The offer stands only while it raises the multiplier by at least m_LeastGain times.
struct PrestigeData : Core::RemoteData {
    double m_UnlockEarnings = 1.0e10;
    float m_BonusAtUnlock = 1.0f;
    float m_Growth = 0.7f;
    float m_LeastGain = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("m_UnlockEarnings", m_UnlockEarnings);
        v("m_BonusAtUnlock", m_BonusAtUnlock);
        v("m_Growth", m_Growth);
        v("m_LeastGain", m_LeastGain);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote
