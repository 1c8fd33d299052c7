#pragma once

#include <cstdint>
#include <type_traits>

namespace Platform {

class Component;

// The per-frame hooks a component can take part in; the order is the frame's order.
enum class Tick : std::uint8_t { Fixed = 0, Update = 1, Late = 2 };
inline constexpr int kTickKinds = 3;

constexpr std::uint8_t TickBit(Tick tick) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(tick)); }

// Which per-frame hooks a component class overrides, worked out at compile time: an inherited
// hook keeps the type `void (Component::*)()`, an override has the overriding class in its type.
template <class T>
constexpr std::uint8_t TickMaskOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= TickBit(Tick::Fixed);
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= TickBit(Tick::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= TickBit(Tick::Late);
    return mask;
}

}  // namespace Platform
