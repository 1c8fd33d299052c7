#include "ui/DisplayNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Korvel::UI {

namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::int64_t DisplayNumbers::TruncateToInt64(float _value) {
    constexpr float kLimit = 9223372036854775808.0f;  // 2^63, exact in a float
    if (std::isnan(_value)) {
        return 0;
    }
    if (_value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (_value < -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(_value);
}

std::int32_t DisplayNumbers::TruncateToInt32(float _value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(TruncateToInt64(_value),
                                                               std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

float DisplayNumbers::UsableAmount(float _value) {
    if (std::isnan(_value)) {
        return 0.0f;
    }
    return std::clamp(_value, 0.0f, std::numeric_limits<float>::max());
}

std::string DisplayNumbers::GeneralForm(float _value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value,
                                       std::chars_format::general, kSignificantDigits);
    return std::string(buffer.data(), written.ptr);
}

std::string DisplayNumbers::FixedForm(float _value, int _decimals) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value, std::chars_format::fixed,
                                       std::clamp(_decimals, 0, 9));
    return std::string(buffer.data(), written.ptr);
}

}  // namespace Korvel::UI
