#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/math/NumberText.h"

namespace Platform {

namespace {

template <class F>
F Finite(F value) {
    if (std::isnan(value)) {
        return F(0);
    }
    if (std::isinf(value)) {
        return std::copysign(std::numeric_limits<F>::max(), value);
    }
    return value;
}

// Length of the well-formed UTF-8 sequence at the start of `text` (lead byte 0x80 or above),
// or 0 when it is not one: the ranges are those the JSON parser accepts (no overlong forms,
// no surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (byte < low || byte > high) {
            return 0;
        }
    }
    return length;
}

}  // namespace

void JsonWriter::Bool(bool value) {
    m_Out += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    char buffer[24];
    m_Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Float(float value) {
    value = Finite(value);
    char buffer[48];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // Readers hold JSON numbers as doubles. For a few floats the shortest float text, read as a
    // double and then narrowed, lands on the neighbouring float; the double form of the same
    // value always narrows back exactly.
    const double readBack = NumberText::ReadDouble(std::string_view(buffer, end)).value_or(0.0);
    if (static_cast<float>(readBack) != value) {
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value)).ptr;
    }
    Number(buffer, end);
}

void JsonWriter::Double(double value) {
    char buffer[48];
    Number(buffer, std::to_chars(buffer, buffer + sizeof buffer, Finite(value)).ptr);
}

void JsonWriter::Number(const char* begin, const char* end) {
    m_Out.append(begin, end);
    if (std::string_view(begin, end).find_first_of(".e") == std::string_view::npos) {
        m_Out += ".0";
    }
}

void JsonWriter::String(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    m_Out += '"';
    std::size_t copiedUpTo = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length != 0) {
                i += length;
                continue;
            }
        } else if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++i;
            continue;
        }
        m_Out.append(text.substr(copiedUpTo, i - copiedUpTo));
        if (byte >= 0x80) {
            m_Out += "\xEF\xBF\xBD";
        } else if (byte == '"' || byte == '\\') {
            m_Out += '\\';
            m_Out += static_cast<char>(byte);
        } else {
            m_Out += "\\u00";
            m_Out += hex[byte >> 4];
            m_Out += hex[byte & 0xF];
        }
        copiedUpTo = ++i;
    }
    m_Out.append(text.substr(copiedUpTo));
    m_Out += '"';
}

}  // namespace Platform
