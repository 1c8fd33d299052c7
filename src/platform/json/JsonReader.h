#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonReadReport.h"

namespace Platform {

// Reads a JSON document into a record by field name, the way an outside text deserves:
// - members the text lacks keep the record's current value; members the record lacks are ignored;
// - a list in the text replaces the record's list whole, or, when any element does not fit,
//   not at all (a half-read list would shift every element after the bad one);
// - a member whose type or range does not fit keeps its current value and is reported with its
//   path ("m_MapsData[1].m_MaxCoins: expected a 32-bit integer, found \"abc\"");
// - integers take integral-valued numbers (3.0), floats take integers; a float must stay finite.
// Nothing here throws on any document.
class JsonReader {
public:
    explicit JsonReader(JsonReadReport& report) : m_Report(report) {}

    template <JsonObject T>
    void Read(const nlohmann::json& value, T& record) {
        if (!value.is_object()) {
            m_Report.Reject("expected a JSON object at the top, found " + Describe(value));
            return;
        }
        Object(value, record);
    }

    // The visitor a record's Fields calls: reads one member, if the current object has it.
    template <class T>
    void operator()(std::string_view name, T& field) {
        const auto member = m_Object->find(name);
        if (member == m_Object->end()) {
            m_Report.missingMembers.push_back(m_Depth > 1 ? m_Path + '.' + std::string(name) : std::string(name));
            return;
        }
        if (m_Depth == 1) {
            m_TopMember = name;
        }
        const std::size_t pathLength = m_Path.size();
        if (m_Depth > 1) {
            m_Path += '.';
        }
        m_Path += name;
        if (!Value(*member, field)) {
            m_ObjectOk = false;
        }
        m_Path.resize(pathLength);
    }

private:
    template <class T>
    bool Value(const nlohmann::json& value, T& out);

    template <class T>
    bool Object(const nlohmann::json& value, T& object) {
        if (!value.is_object()) {
            return Mismatch("an object", value);
        }
        const nlohmann::json* outerObject = std::exchange(m_Object, &value);
        const bool outerOk = std::exchange(m_ObjectOk, true);
        ++m_Depth;
        VisitJsonFields(object, *this);
        --m_Depth;
        m_Object = outerObject;
        return std::exchange(m_ObjectOk, outerOk);
    }

    template <class T, class A>
    bool List(const nlohmann::json& value, std::vector<T, A>& list) {
        if (!value.is_array()) {
            return Mismatch("an array", value);
        }
        std::vector<T, A> read;
        read.reserve(value.size());
        const std::size_t pathLength = m_Path.size();
        for (std::size_t i = 0; i < value.size(); ++i) {
            m_Path += '[' + std::to_string(i) + ']';
            // T() rather than T{}: records that derive from a base with a protected constructor
            // are aggregates, and aggregate-initialising them from here would not compile.
            auto element = T();
            const bool ok = Value(value[i], element);
            m_Path.resize(pathLength);
            if (!ok) {
                return false;
            }
            read.push_back(std::move(element));
        }
        list = std::move(read);
        return true;
    }

    template <class T>
    bool Integer(const nlohmann::json& value, T& out) {
        constexpr int bits = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
        if constexpr (std::is_signed_v<T>) {
            std::int64_t whole = 0;
            if (!Signed(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), bits, whole)) {
                return false;
            }
            out = static_cast<T>(whole);
        } else {
            std::uint64_t whole = 0;
            if (!Unsigned(value, std::numeric_limits<T>::max(), bits, whole)) {
                return false;
            }
            out = static_cast<T>(whole);
        }
        return true;
    }

    bool Signed(const nlohmann::json& value, std::int64_t min, std::int64_t max, int bits, std::int64_t& out);
    bool Unsigned(const nlohmann::json& value, std::uint64_t max, int bits, std::uint64_t& out);
    bool Bool(const nlohmann::json& value, bool& out);
    bool Float(const nlohmann::json& value, float& out);
    bool Double(const nlohmann::json& value, double& out);
    bool String(const nlohmann::json& value, std::string& out);

    // Reports the member at the current path; always false, so callers can return it.
    bool Mismatch(std::string_view expected, const nlohmann::json& found);
    static std::string Describe(const nlohmann::json& value);

    JsonReadReport& m_Report;
    const nlohmann::json* m_Object = nullptr;
    int m_Depth = 0;
    bool m_ObjectOk = true;
    std::string_view m_TopMember;
    std::string m_Path;
};

template <class T>
bool JsonReader::Value(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        return Bool(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Value(value, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return Integer(value, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return Float(value, out);
    } else if constexpr (std::is_same_v<T, double>) {
        return Double(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return String(value, out);
    } else if constexpr (JsonList<T>) {
        return List(value, out);
    } else if constexpr (JsonObject<T>) {
        return Object(value, out);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type; give it a Fields list");
    }
}

}  // namespace Platform
