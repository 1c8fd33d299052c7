#pragma once

#include <cstdint>
#include <string>

namespace Korvel::UI {

// Numbers as the HUD shows them.
class DisplayNumbers {
public:
    // Toward zero, as the game has always cut amounts; a value beyond the 64-bit range (a save
    // or a remote multiplier far out of bounds) stops at the range's end, and NaN reads as 0.
    static std::int64_t TruncateToInt64(float _value);
    // The same into the 32-bit amounts the game pays out, stopping at that range's ends.
    static std::int32_t TruncateToInt32(float _value);
    // An amount or rate of money as the game keeps and pays it: remote multipliers far out of
    // bounds must neither take money where they should give it nor make it infinite, so NaN and
    // negatives read as 0 and anything beyond the float range as the largest float.
    static float UsableAmount(float _value);
    // The general form with up to 7 significant digits and no trailing zeros, '.' as decimal
    // separator whatever the device's language: 3 -> "3", 1.5 -> "1.5", 0.1 -> "0.1".
    static std::string GeneralForm(float _value);
    // Exactly `_decimals` digits after the point, rounded, a point whatever the locale:
    // FixedForm(4.0f, 1) is "4.0", FixedForm(16.25f, 2) is "16.25".
    static std::string FixedForm(float _value, int _decimals);
};

}  // namespace Korvel::UI
