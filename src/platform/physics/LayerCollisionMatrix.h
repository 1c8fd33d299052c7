#pragma once

#include <array>
#include <cstdint>

namespace Platform {

// Which layers' colliders report contacts with which: every pair of layers does until told to
// ignore each other. Casts are not affected (they have their own layer masks). A collider takes
// the matrix as it stands when it joins the collision world.
class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix() { m_Meets.fill(0xffffffffu); }

    // Layers outside 0 to 31 are ignored.
    void Ignore(int a, int b, bool ignore = true);
    bool Ignores(int a, int b) const;
    // The layers a collider of `layer` meets, one bit per layer.
    std::uint32_t MaskOf(int layer) const;

private:
    std::array<std::uint32_t, kLayers> m_Meets{};
};

}  // namespace Platform
