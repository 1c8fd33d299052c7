#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Platform {

// A non-owning reference to an engine object that reads as none once the object is destroyed,
// never as a dangling pointer. T is Object or a class derived from it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object) {
        if (object != nullptr) {
            m_Life = object->GetLifeToken();
        }
    }
    Ref(T& object) : Ref(&object) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        m_Object = nullptr;
        m_Life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<const void> m_Life;
};

}  // namespace Platform
