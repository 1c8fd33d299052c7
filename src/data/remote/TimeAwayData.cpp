/*
 * Refuses negative or non-finite tuning for time away; zero passes and simply pays nothing.
 */
#include "data/remote/TimeAwayData.h"

#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

void TimeAwayData::Check(RemoteRecordCheck& check) const {
    check.NotNegative("m_EarningsFactor", m_EarningsFactor, "a multiplier");
    check.NotNegative("m_MostHoursAway", m_MostHoursAway, "a time");
}

}  // namespace Korvel::Data::Remote
