/*
 * Works out a track's income per second from plain inputs, and from such a rate the value of the
 * special coin.
 */
#include "track/IncomeRate.h"

#include <algorithm>
#include <cmath>

#include "core/MoneyAmount.h"

namespace Korvel::Track {

float IncomeRate::Of(const Inputs& _inputs) {
    const float lap = _inputs.lapTime;
    // With 30 riding, 2 gates, no tap and a lap of 4 s the rate is 15. A speed boost of 2 makes it
    // 30, a special coin of 10 adds 5, and an income boost of 2 gives 70.
    float rate = _inputs.ridingAmount * ((_inputs.gates * static_cast<float>(_inputs.tapMultiplier)) / lap);
    if (_inputs.speedBoost) {
        rate *= _inputs.speedBoostMultiplier;
    }
    if (_inputs.specialCoin) {
        rate += (_inputs.gates * static_cast<float>(_inputs.specialCoinAmount)) / lap;
    }
    if (_inputs.incomeBoost) {
        rate *= _inputs.incomeBoostMultiplier;
    }
    return Core::MoneyAmount::UsableAmount(rate);
}

float IncomeRate::BaseOf(Inputs _inputs) {
    _inputs.tapMultiplier = 1;
    _inputs.speedBoost = false;
    _inputs.specialCoin = false;
    _inputs.incomeBoost = false;
    return Of(_inputs);
}

std::int64_t IncomeRate::SpecialCoinValue(float _rate, float _multiplier, std::int32_t _base) {
    // A rate of 10 at 0.25 gives 2.5, rounded up to 3; a base of 5 makes 8.
    const std::int64_t share =
        Core::MoneyAmount::TruncateToInt64(std::ceil(Core::MoneyAmount::UsableAmount(_rate * _multiplier)));
    return std::max<std::int64_t>(Core::MoneyAmount::SaturatingAdd(share, _base), 0);
}

}  // namespace Korvel::Track
