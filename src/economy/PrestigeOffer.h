#pragma once

#include "data/remote/PrestigeData.h"

namespace Korvel::Economy {

// The arithmetic of starting over: what multiplier the player's lifetime earnings are worth, and
// whether the offer stands. Lifetime, multiplier and tuning come from files and the remote store,
// so anything that is not a usable number counts as a first game's.
class PrestigeOffer {
public:
    // 1 below the unlock; from there 1 + bonus * (lifetime / unlock) ^ growth.
    static double MultiplierFor(double _lifetimeEarnings, const Data::Remote::PrestigeData& _tuning);
    // Whether the player may start over now: past the unlock, and for at least the least gain
    // over the multiplier they play with.
    static bool Stands(double _lifetimeEarnings, double _currentMultiplier, const Data::Remote::PrestigeData& _tuning);
    // What every price is multiplied by while the player plays with `_multiplier`:
    // multiplier ^ m_PriceShare, 1 for unusable inputs.
    static double PriceFactorFor(double _multiplier, const Data::Remote::PrestigeData& _tuning);
    // The same for the game as it stands: 1 before the long game's file and the remote texts are in.
    static double CurrentPriceFactor();
};

}  // namespace Korvel::Economy
