#include "data/remote/PrestigeData.h"

#include <cmath>

#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

void PrestigeData::Check(RemoteRecordCheck& check) const {
    // The lifetime is measured in units of the unlock: none would offer a start over at once, forever.
    if (!std::isfinite(m_UnlockEarnings) || m_UnlockEarnings < 1.0) {
        check.Fail("m_UnlockEarnings", "is " + std::to_string(m_UnlockEarnings) + "; it must be a finite amount of at least 1");
    }
    check.NotNegative("m_BonusAtUnlock", m_BonusAtUnlock, "a multiplier");
    check.NotNegative("m_Growth", m_Growth, "an exponent");
    // Below 1 the offer would stand for a start over that gains nothing.
    if (!std::isfinite(m_LeastGain) || m_LeastGain < 1.0f) {
        check.Fail("m_LeastGain", "is " + std::to_string(m_LeastGain) + "; it must be a finite factor of at least 1");
    }
    if (!std::isfinite(m_PriceShare) || m_PriceShare < 0.0f || m_PriceShare > 1.0f) {
        check.Fail("m_PriceShare", "is " + std::to_string(m_PriceShare) + "; it must be a power from 0 to 1");
    }
    // A step of no levels would count every level of every map endlessly.
    if (m_MasteryLevels < 1) {
        check.Fail("m_MasteryLevels", "is " + std::to_string(m_MasteryLevels) + "; it must be a count of at least 1");
    }
    check.NotNegative("m_MasteryBonus", m_MasteryBonus, "a bonus");
}

}  // namespace Korvel::Data::Remote
