#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Platform {

// Reads a number that is the whole of a text, in the plain decimal form of std::from_chars: no
// spaces, no "+" sign, no "0x", nothing after it. Decimals have their own reader because the
// standard library of the web build (libc++ 18) has no from_chars for floating-point types;
// both platforms use it, so a number reads the same on each.
class NumberText {
public:
    template <class T>
    static std::optional<T> Read(std::string_view text) {
        if constexpr (std::is_floating_point_v<T>) {
            const std::optional<double> value = ReadDouble(text);
            if (!value) {
                return std::nullopt;
            }
            // A finite double beyond the narrower type's range is out of range there too.
            const T narrowed = static_cast<T>(*value);
            return std::isinf(narrowed) && !std::isinf(*value) ? std::nullopt : std::optional<T>(narrowed);
        } else {
            T value{};
            const char* end = text.data() + text.size();
            const auto [ptr, error] = std::from_chars(text.data(), end, value);
            return error == std::errc() && ptr == end ? std::optional<T>(value) : std::nullopt;
        }
    }

    // A decimal number, "inf" or "nan" as from_chars reads them; out of a double's range is no number.
    static std::optional<double> ReadDouble(std::string_view text);
};

}  // namespace Platform
