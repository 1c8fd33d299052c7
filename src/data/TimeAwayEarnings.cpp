#include "data/TimeAwayEarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::Data {

namespace {

// Tuning and rates come from outside: what is not a usable number pays nothing.
double Usable(double value) { return std::isfinite(value) && value > 0.0 ? value : 0.0; }

}  // namespace

TimeAwayEarnings::Pay TimeAwayEarnings::For(std::optional<double> _lastSeen, double _now, float _coinPerSec,
                                            const Remote::TimeAwayData& _tuning) {
    if (!_lastSeen) {
        return {};
    }
    const double away = Usable(_now - *_lastSeen);
    const double most = Usable(_tuning.m_MostHoursAway) * 3600.0;
    Pay pay;
    pay.seconds = std::min(away, most);
    const double amount = pay.seconds * Usable(_coinPerSec) * Usable(_tuning.m_EarningsFactor);
    // 2^63 is exact in a double; anything from there on is the most money there is.
    constexpr double kLimit = 9223372036854775808.0;
    pay.amount = amount >= kLimit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(amount);
    return pay;
}

}  // namespace Korvel::Data
