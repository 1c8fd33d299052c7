/*
 * Turns numbers into display text without keeping any state. Amount deals with NaN, signs and
 * values below a thousand itself, then ThreeDigits rounds the rest and Digits places the point for
 * either notation. GateAmount and Rate print small values through std::to_chars, which ignores the
 * locale, and leave larger ones to Amount.
 */
#include "ui/DisplayNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Korvel::UI {

namespace {

constexpr int kSignificantDigits = 7;
constexpr std::array<const char*, 6> kSuffixes{"", "K", "M", "B", "T", "Q"};

// `digits` (100 to 999, three significant digits) with the point after `whole` of them,
// trailing zeros and a bare point dropped.
std::string Digits(std::int64_t digits, int whole) {
    std::string text = std::to_string(digits);
    // With three whole digits there is no fraction, and the zeros belong to the number: 100 must
    // not become "1".
    if (whole < 3) {
        text.insert(static_cast<std::size_t>(whole), ".");
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// The three significant digits of `value` (at least 1000) and its power of ten, rounded as a
// whole: 999999 is 100 x 10^4, the digits of 1M.
std::pair<std::int64_t, int> ThreeDigits(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double digits = std::round(value / std::pow(10.0, exponent - 2));
    if (digits < 100.0) {  // log10 a hair above the truth
        exponent -= 1;
        digits = std::round(value / std::pow(10.0, exponent - 2));
    }
    // Rounding can spill into a fourth digit: 999999 starts with exponent 5 and gives 1000, so
    // exponent 6 is used and the digits become 100.
    if (digits >= 1000.0) {
        exponent += 1;
        digits = std::round(value / std::pow(10.0, exponent - 2));
    }
    return {static_cast<std::int64_t>(digits), exponent};
}

}  // namespace

std::string DisplayNumbers::GeneralForm(float _value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value,
                                       std::chars_format::general, kSignificantDigits);
    return std::string(buffer.data(), written.ptr);
}

std::string DisplayNumbers::FixedForm(float _value, int _decimals) {
    std::array<char, 64> buffer{};
    // The largest float has 39 digits before the point. With a sign, the point and at most 9
    // decimals that makes 50 characters, so the buffer is always long enough.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value, std::chars_format::fixed,
                                       std::clamp(_decimals, 0, 9));
    return std::string(buffer.data(), written.ptr);
}

DisplayNumbers::Notation DisplayNumbers::CurrentNotation() {
    const Data::GameSettings* settings = Data::GameSettings::Instance();
    return settings != nullptr ? settings->GetNotation() : Notation::Short;
}

std::string DisplayNumbers::Amount(double _value) { return Amount(_value, CurrentNotation()); }

std::string DisplayNumbers::Amount(double _value, Notation _notation) {
    if (std::isnan(_value)) {
        return "0";
    }
    if (_value < 0.0) {
        return "-" + Amount(-_value, _notation);
    }
    if (_value < 1000.0) {
        return std::to_string(static_cast<std::int64_t>(_value));
    }
    // Infinity is lowered to the largest finite double, because its logarithm could not be
    // converted to an int exponent.
    const auto [digits, exponent] = ThreeDigits(std::min(_value, std::numeric_limits<double>::max()));
    const std::size_t group = static_cast<std::size_t>(exponent / 3);
    if (_notation == Notation::Short && group < kSuffixes.size()) {
        // The remainder of the exponent sets how many digits stand before the point: 12345 has
        // digits 123 and exponent 4, so group 1 and two whole digits give "12.3K".
        return Digits(digits, exponent % 3 + 1) + kSuffixes[group];
    }
    return Digits(digits, 1) + "e" + std::to_string(exponent);
}

std::string DisplayNumbers::GateAmount(float _value) {
    return std::abs(_value) < 1000.0f || std::isnan(_value) ? GeneralForm(_value) : Amount(_value);
}

std::string DisplayNumbers::Rate(float _value) {
    return _value < 1000.0f ? FixedForm(_value, 1) : Amount(_value);
}

std::string DisplayNumbers::Duration(double _seconds) {
    // A time from outside (a clock far off) stays within what a whole number of seconds holds.
    constexpr double kMostSeconds = 1e15;
    // NaN and infinities count as 0 and negative times are raised to 0, so the conversion to an
    // integer stays in range.
    const auto seconds = static_cast<std::int64_t>(std::isfinite(_seconds) ? std::clamp(_seconds, 0.0, kMostSeconds) : 0.0);
    if (seconds < 60) {
        return std::to_string(seconds) + " s";
    }
    const std::int64_t minutes = seconds / 60;
    if (minutes < 60) {
        return std::to_string(minutes) + " min";
    }
    // 11100 seconds are 185 minutes: 3 hours and a rest of 5, padded to "05".
    const std::string rest = std::to_string(minutes % 60);
    return std::to_string(minutes / 60) + " h " + (rest.size() < 2 ? "0" : "") + rest + " min";
}

}  // namespace Korvel::UI
