/*
 * Formats floats as text through snprintf, either with a fixed number of decimals or with up to
 * seven significant digits.
 */
#include "core/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Korvel::Core {

std::string NumberFormat::Fixed(float value, int decimals) {
    std::array<char, 64> text{};
    // With decimals held to 0 to 9, the longest finite float takes a sign, 39 digits, the point
    // and 9 decimals: 50 characters, which fit the buffer.
    std::snprintf(text.data(), text.size(), "%.*f", std::clamp(decimals, 0, 9), static_cast<double>(value));
    return text.data();
}

std::string NumberFormat::General(float value) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.7G", static_cast<double>(value));
    return text.data();
}

}  // namespace Korvel::Core
