#pragma once

#include <string>

namespace Korvel::Core {

// The number texts of the HUD, the same whatever the machine's locale: a point separates the
// decimals.
class NumberFormat {
public:
    // Exactly `decimals` digits after the point, rounded: Fixed(12.25f, 1) is "12.3" or "12.2"
    // as the float's binary value lies.
    static std::string Fixed(float value, int decimals);
    // Up to seven significant digits, no trailing zeros, no exponent below 1e7: 10.5 -> "10.5",
    // 10 -> "10".
    static std::string General(float value);
};

}  // namespace Korvel::Core
