#pragma once

#include <cstdint>
#include <optional>

#include "data/remote/TimeAwayData.h"

namespace Korvel::Data {

// What the player earned while away. The wall clock is outside input: a last time seen that is
// unknown, or a clock that now reads earlier than it (set back), pays nothing; an absence longer
// than the tuned most (a clock set forward included) pays the most and no more.
class TimeAwayEarnings {
public:
    struct Pay {
        double seconds = 0.0;     // the time paid for
        std::int64_t amount = 0;  // whole money, saturating at the 64-bit bound
    };

    static Pay For(std::optional<double> _lastSeen, double _now, float _coinPerSec, const Remote::TimeAwayData& _tuning);
};

}  // namespace Korvel::Data
