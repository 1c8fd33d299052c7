#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/JsonFields.h"

namespace Platform {

// Appends compact JSON straight into one string: no document is built, no whitespace written,
// members in the order the record lists them. The save file goes through here every 2 seconds.
//
// Floats and doubles are written as the shortest text that reads back to the same value
// (integral values as "80.0", so the text still reads as a number with a fraction). A
// non-finite value has no JSON form; rather than break the whole file, infinities are written
// as the largest finite value of their sign and NaN as 0.0, so the file stays readable and every
// other member survives.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : m_Out(out) {}

    template <class T>
    void Value(const T& value);

    // The visitor a record's Fields calls: writes one member `"name":value`.
    template <class T>
    void operator()(std::string_view name, const T& value) {
        if (!m_FirstMember) {
            m_Out += ',';
        }
        m_FirstMember = false;
        String(name);
        m_Out += ':';
        Value(value);
    }

    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    // Invalid UTF-8 is written as U+FFFD: a single stray byte must not make the file unreadable.
    void String(std::string_view text);

private:
    template <class T>
    void Object(const T& object) {
        m_Out += '{';
        const bool outerFirst = std::exchange(m_FirstMember, true);
        // Fields is one non-const list shared with the reader; writing only reads through it.
        VisitJsonFields(const_cast<T&>(object), *this);
        m_FirstMember = outerFirst;
        m_Out += '}';
    }

    template <class T, class A>
    void List(const std::vector<T, A>& list) {
        m_Out += '[';
        bool first = true;
        for (const auto& element : list) {
            if (!first) {
                m_Out += ',';
            }
            first = false;
            Value(static_cast<const T&>(element));
        }
        m_Out += ']';
    }

    void Number(const char* begin, const char* end);

    std::string& m_Out;
    bool m_FirstMember = true;
};

template <class T>
void JsonWriter::Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        Unsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        Double(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        String(value);
    } else if constexpr (JsonList<T>) {
        List(value);
    } else if constexpr (JsonObject<T>) {
        Object(value);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type; give it a Fields list");
    }
}

}  // namespace Platform
