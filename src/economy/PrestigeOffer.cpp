/*
 * Works out the multiplier a restart would give, whether that is enough to offer one, and the
 * price factor that goes with a multiplier. Stands weighs the result of MultiplierFor against the
 * multiplier in play, while CurrentPriceFactor feeds PriceFactorFor from the live progress and
 * tuning. Numbers from outside pass through Usable before they are compared, since NaN would slip
 * past the range checks.
 */
#include "economy/PrestigeOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PrestigeProgress.h"
#include "data/RemoteVariables.h"

namespace Korvel::Economy {

namespace {

double Usable(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

}  // namespace

double PrestigeOffer::MultiplierFor(double _lifetimeEarnings, const Data::Remote::PrestigeData& _tuning) {
    const double unlock = Usable(_tuning.m_UnlockEarnings, 0.0);
    const double lifetime = Usable(_lifetimeEarnings, 0.0);
    // An unlock below 1 switches the offer off, which also keeps the division below away from
    // zero.
    if (unlock < 1.0 || lifetime < unlock) {
        return 1.0;
    }
    const double bonus = std::max(0.0, Usable(_tuning.m_BonusAtUnlock, 0.0));
    const double growth = std::max(0.0, Usable(_tuning.m_Growth, 0.0));
    // With unlock 1000, bonus 0.5 and growth 0.5, a lifetime of 4000 gives 1 + 0.5 * 2 = 2.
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

double PrestigeOffer::PriceFactorFor(double _multiplier, const Data::Remote::PrestigeData& _tuning) {
    const double multiplier = std::max(1.0, Usable(_multiplier, 1.0));
    // A share from 0 to 1 keeps the factor between 1 and the multiplier: multiplier 4 with share
    // 0.5 gives 2.
    const double share = std::clamp(Usable(static_cast<double>(_tuning.m_PriceShare), 0.0), 0.0, 1.0);
    return std::pow(multiplier, share);
}

double PrestigeOffer::CurrentPriceFactor() {
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (progress == nullptr || remote == nullptr) {
        return 1.0;
    }
    return PriceFactorFor(progress->Multiplier(), remote->m_PrestigeData);
}

}  // namespace Korvel::Economy
