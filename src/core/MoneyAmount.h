#pragma once

#include <cstdint>
#include <limits>

namespace Korvel::Core {

// Amounts of money as the game keeps, pays and charges them. Prices and rates are computed in
// floats, balances are 64-bit counts: these are the only ways between the two, so that no
// value from outside (a save, a remote multiplier far out of bounds) can wrap, go endless or
// turn a price into a gift.
class MoneyAmount {
public:
    static constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

    // Toward zero, as the game has always cut amounts; a value beyond the 64-bit range stops at
    // the range's end, and NaN reads as 0.
    static std::int64_t TruncateToInt64(float _value);
    // The same into the 32-bit amounts the game pays out, stopping at that range's ends.
    static std::int32_t TruncateToInt32(float _value);
    // An amount or rate of money as the game keeps and pays it: NaN and negatives read as 0 and
    // anything beyond the float range as the largest float.
    static float UsableAmount(float _value);
    // value + amount, stopping at the ends of the 64-bit range instead of wrapping round.
    static std::int64_t SaturatingAdd(std::int64_t _value, std::int64_t _amount);
    // Whether a balance pays a price, compared exactly: a balance above 2^24 read as a float could
    // pass for a rounding more than it holds and be charged below zero.
    static bool CanPay(std::int64_t _balance, std::int64_t _price) { return _balance >= _price; }
    // The same for a price kept as a float (a table's entry), compared with its exact value: a
    // price that is not a finite amount of at least zero is paid by no balance.
    static bool CanPay(std::int64_t _balance, float _price);
};

}  // namespace Korvel::Core
