#include "platform/json/JsonReader.h"

#include <cmath>

namespace Platform {

namespace {

// Longest piece of a bad value quoted back in a message.
constexpr std::size_t kQuotedBytes = 40;

std::string IntegerName(int bits, bool isSigned) {
    const std::string width = std::to_string(bits) + "-bit integer";
    if (!isSigned) {
        return "an unsigned " + width;
    }
    return (bits == 8 ? "an " : "a ") + width;
}

// A JSON number as a double, when it is one: integers convert, so a float field takes 3 as 3.0.
bool AsDouble(const nlohmann::json& value, double& out) {
    if (!value.is_number()) {
        return false;
    }
    out = value.get<double>();
    return true;
}

bool IsWhole(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

// 2^63 and 2^64 are exact doubles; checking against them keeps the conversions below defined.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// The number as a whole signed 64-bit value, when it is one (3.0 is, 3.5 and 2^63 are not).
bool WholeSigned(const nlohmann::json& value, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return false;
        }
        out = static_cast<std::int64_t>(number);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (!IsWhole(number) || number < -kTwoTo63 || number >= kTwoTo63) {
            return false;
        }
        out = static_cast<std::int64_t>(number);
        return true;
    }
    return false;
}

// The number as a whole unsigned 64-bit value, when it is one (no negative number is).
bool WholeUnsigned(const nlohmann::json& value, std::uint64_t& out) {
    if (value.is_number_unsigned()) {
        out = value.get<std::uint64_t>();
        return true;
    }
    if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (!IsWhole(number) || number < 0.0 || number >= kTwoTo64) {
            return false;
        }
        out = static_cast<std::uint64_t>(number);
        return true;
    }
    return false;
}

}  // namespace

bool JsonReader::Signed(const nlohmann::json& value, std::int64_t min, std::int64_t max, int bits,
                        std::int64_t& out) {
    std::int64_t whole = 0;
    if (!WholeSigned(value, whole) || whole < min || whole > max) {
        return Mismatch(IntegerName(bits, true), value);
    }
    out = whole;
    return true;
}

bool JsonReader::Unsigned(const nlohmann::json& value, std::uint64_t max, int bits, std::uint64_t& out) {
    std::uint64_t whole = 0;
    if (!WholeUnsigned(value, whole) || whole > max) {
        return Mismatch(IntegerName(bits, false), value);
    }
    out = whole;
    return true;
}

bool JsonReader::Bool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        return Mismatch("true or false", value);
    }
    out = value.get<bool>();
    return true;
}

bool JsonReader::Float(const nlohmann::json& value, float& out) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Above this a double rounds to float infinity; below it, to at most the largest float.
    constexpr double kOverflow = 0x1.ffffffp127;
    double real = 0.0;
    if (!AsDouble(value, real)) {
        return Mismatch("a number", value);
    }
    if (std::abs(real) >= kOverflow) {
        return Mismatch("a number within float range", value);
    }
    out = std::abs(real) > kMax ? static_cast<float>(std::copysign(kMax, real)) : static_cast<float>(real);
    return true;
}

bool JsonReader::Double(const nlohmann::json& value, double& out) {
    if (!AsDouble(value, out)) {
        return Mismatch("a number", value);
    }
    return true;
}

bool JsonReader::String(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return Mismatch("a string", value);
    }
    out = value.get_ref<const std::string&>();
    return true;
}

bool JsonReader::Mismatch(std::string_view expected, const nlohmann::json& found) {
    m_Report.AddMemberFailure(m_TopMember, m_Path + ": expected " + std::string(expected) + ", found " + Describe(found));
    return false;
}

std::string JsonReader::Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return "an array";
    }
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kQuotedBytes) {
        std::size_t cut = kQuotedBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;  // never split a UTF-8 sequence
        }
        text.resize(cut);
        text += "...";
    }
    return text;
}

}  // namespace Platform
