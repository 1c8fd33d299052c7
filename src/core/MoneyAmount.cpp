/*
 * Converts between float amounts and integer balances, checking the range before each cast because
 * casting NaN or an out-of-range float to an integer is undefined.
 */
#include "core/MoneyAmount.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::Core {

std::int64_t MoneyAmount::TruncateToInt64(float _value) {
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63, exact in a float
    if (std::isnan(_value)) {
        return 0;
    }
    // 2^63 itself is already one more than kMost, hence >=; -2^63 equals kLeast and may be cast,
    // hence the strict < below.
    if (_value >= kLimit) {
        return kMost;
    }
    if (_value < -kLimit) {
        return kLeast;
    }
    return static_cast<std::int64_t>(_value);
}

std::int32_t MoneyAmount::TruncateToInt32(float _value) {
    // Narrowed in two steps: 3e9 becomes 3000000000, then stops at 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(TruncateToInt64(_value),
                                                               std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

float MoneyAmount::UsableAmount(float _value) {
    if (std::isnan(_value)) {
        return 0.0f;
    }
    return std::clamp(_value, 0.0f, std::numeric_limits<float>::max());
}

std::int64_t MoneyAmount::SaturatingAdd(std::int64_t _value, std::int64_t _amount) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_value, _amount, &sum)) {
        // A sum overflows only when both operands share a sign, so the amount's sign tells which
        // end was passed.
        return _amount > 0 ? kMost : kLeast;
    }
    return sum;
}

bool MoneyAmount::CanPay(std::int64_t _balance, float _price) {
    constexpr float kBeyondEveryBalance = 9223372036854775808.0f;  // 2^63
    if (!std::isfinite(_price) || _price < 0.0f || _price >= kBeyondEveryBalance) {
        // A price of 2.5 needs a balance of 3.
        return false;
    }
    // The ceiling of a float is a whole float, held exactly by 64 bits below 2^63.
    return _balance >= static_cast<std::int64_t>(std::ceil(_price));
}

}  // namespace Korvel::Core
