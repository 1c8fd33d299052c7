#include "economy/PrestigeOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::Economy {

namespace {

double Usable(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

}  // namespace

double PrestigeOffer::MultiplierFor(double _lifetimeEarnings, const Data::Remote::PrestigeData& _tuning) {
    const double unlock = Usable(_tuning.m_UnlockEarnings, 0.0);
    const double lifetime = Usable(_lifetimeEarnings, 0.0);
    if (unlock < 1.0 || lifetime < unlock) {
        return 1.0;
    }
    const double bonus = std::max(0.0, Usable(_tuning.m_BonusAtUnlock, 0.0));
    const double growth = std::max(0.0, Usable(_tuning.m_Growth, 0.0));
    const double multiplier = 1.0 + bonus * std::pow(lifetime / unlock, growth);
    return std::isfinite(multiplier) ? multiplier : std::numeric_limits<double>::max();
}

bool PrestigeOffer::Stands(double _lifetimeEarnings, double _currentMultiplier, const Data::Remote::PrestigeData& _tuning) {
    const double current = std::max(1.0, Usable(_currentMultiplier, 1.0));
    const double least = std::max(1.0, Usable(_tuning.m_LeastGain, 1.0));
    const double offered = MultiplierFor(_lifetimeEarnings, _tuning);
    // Below the unlock the offer is 1, which no multiplier in play exceeds.
    return offered > current && offered >= current * least;
}

}  // namespace Korvel::Economy
