#pragma once

#include <type_traits>

namespace Korvel::Core {

// Base of every persisted record. Records hold only plain values, texts, nested records and
// lists of them, never anything shared, so a copy of one is a deep copy of its whole tree.
template <class T>
class LocalData {
public:
    T Clone() const {
        static_assert(std::is_copy_constructible_v<T>, "persisted records are plain, copyable values");
        return static_cast<const T&>(*this);
    }
};

}  // namespace Korvel::Core
