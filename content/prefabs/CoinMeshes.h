#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace Content {

// The shapes of the coins, made once and shared by every coin of a kind, so each kind is one
// draw call however many ride. A coin stands upright along y, centred, its faces up and down;
// its vertex colours shade the material's colour: a darker edge, a raised rim round each face
// and, on the face, a raised star with two more points than the coin's level, lighter.
class CoinMeshes {
public:
    static constexpr float kRadius = 0.36f;
    static constexpr float kThickness = 0.12f;
    static constexpr float kSpecialRadius = kRadius * 1.6f;

    // Levels 1 to 10 (clamped), each a little larger than the one before it.
    static std::shared_ptr<const Platform::Mesh> Level(int level);
    static float RadiusOf(int level);
    // The golden coin: larger and thicker, a five-pointed star.
    static std::shared_ptr<const Platform::Mesh> Special();
    // A flat disc of `radius` facing up, dark at the centre and fading out to nothing at its
    // edge: a soft shadow or glow under a coin, drawn with a transparent material.
    static std::shared_ptr<const Platform::Mesh> SoftDisc(float radius);
};

}  // namespace Content
