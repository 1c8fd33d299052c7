#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// What the JSON writer and reader accept as a record: a plain struct that lists the fields it
// persists once, in declaration order, as
//     template <class V> void Fields(V& v) { v("m_Value", m_Value); v("m_MaxValue", m_MaxValue); }
// A field not listed is not persisted. The same list serves writing and reading, so the two
// can never disagree on names or order.
namespace JsonFieldsDetail {
struct AnyVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
    requires(N >= 2 && N <= 4)
struct IsGlmVector<glm::vec<N, T, Q>> : std::true_type {};
}  // namespace JsonFieldsDetail

template <class T>
concept JsonRecord = requires(T& record, JsonFieldsDetail::AnyVisitor& visitor) { record.Fields(visitor); };

template <class T>
concept JsonList = JsonFieldsDetail::IsList<T>::value;

// glm vectors are written as objects {"x":..,"y":..,"z":..,"w":..}.
template <class T>
concept JsonGlmVector = JsonFieldsDetail::IsGlmVector<T>::value;

// Anything written as a JSON object: its members come from VisitJsonFields.
template <class T>
concept JsonObject = JsonRecord<T> || JsonGlmVector<T>;

template <JsonObject T, class V>
void VisitJsonFields(T& object, V& visitor) {
    if constexpr (JsonGlmVector<T>) {
        constexpr std::string_view names[] = {"x", "y", "z", "w"};
        for (glm::length_t i = 0; i < T::length(); ++i) {
            visitor(names[i], object[i]);
        }
    } else {
        object.Fields(visitor);
    }
}

}  // namespace Platform
