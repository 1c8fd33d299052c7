#pragma once

#include <cstdint>
#include <string>

#include "data/GameSettings.h"

namespace Korvel::UI {

// Numbers as the HUD shows them.
class DisplayNumbers {
public:
    // The general form with up to 7 significant digits and no trailing zeros, '.' as decimal
    // separator whatever the device's language: 3 -> "3", 1.5 -> "1.5", 0.1 -> "0.1".
    static std::string GeneralForm(float _value);
    // Exactly `_decimals` digits after the point, rounded, a point whatever the locale:
    // FixedForm(4.0f, 1) is "4.0", FixedForm(16.25f, 2) is "16.25".
    static std::string FixedForm(float _value, int _decimals);

    using Notation = Data::GameSettings::Notation;
    // An amount of money as the player reads it, in the notation the settings choose (short
    // when there are none). Below a thousand the whole number: 999.9 -> "999". From there three
    // significant digits, trailing zeros dropped; Short: 1500 -> "1.5K", 999999 -> "1M" (rounding
    // moves it up a suffix, never "1000K"), 1.234e15 -> "1.23Q", 1.234e21 -> "1.23e21" past the
    // suffixes; Scientific: 1500 -> "1.5e3". NaN reads as 0, negatives keep their sign.
    static std::string Amount(double _value);
    static std::string Amount(double _value, Notation _notation);
    // The notation the settings choose now (short when there are none): a label that shows an
    // amount compares it with the one it was written in, so a switch reaches every amount at once.
    static Notation CurrentNotation();
    // An amount paid at a gate: the general form below a thousand ("10.5", a boost's fraction
    // kept), an Amount from there ("3.6K", "3.6e3"), so a big one stays short in either notation.
    static std::string GateAmount(float _value);
    // A rate of money: one decimal below a thousand ("477.6"), an Amount from there ("1.23M").
    static std::string Rate(float _value);
    // A time away as the player reads it: "45 s", "12 min", "3 h 05 min".
    static std::string Duration(double _seconds);
};

}  // namespace Korvel::UI
