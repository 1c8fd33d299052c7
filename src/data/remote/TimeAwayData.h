#pragma once

#include "core/RemoteData.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// What the game pays for the time the player was away: the background rate of all maps times
// m_EarningsFactor, for at most m_MostHoursAway hours however long the absence.
struct TimeAwayData : Core::RemoteData {
    float m_EarningsFactor = 0.5f;
    float m_MostHoursAway = 4.0f;

    template <class V>
    void Fields(V& v) {
        v("m_EarningsFactor", m_EarningsFactor);
        v("m_MostHoursAway", m_MostHoursAway);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote
