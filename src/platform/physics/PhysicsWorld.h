#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/CastFilter.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Engine;
class Collider;
class Collider2D;
class PhysicsCasts;

// The engine's collision world (Engine::GetPhysics): the enabled 3D colliders in one Bullet
// collision world, the 2D ones apart in another. It installs itself as the engine's physics
// step, which runs in every fixed step right after FixedUpdate, so colliders moved there are
// seen at the same places at any frame rate. Each step reports the 3D contacts, then the 2D ones
// (see ContactTracker for what is reported and when).
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders join when enabled and leave when disabled; what a leaving collider touched
    // exits from it at once.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    void Step(float fixedDt);

    // Which layers report contacts with which, in 3D and 2D alike.
    LayerCollisionMatrix& GetLayerCollisions() { return m_Layers; }

    // All 3D colliders met, nearest first (see PhysicsCasts).
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const CastFilter& filter);
    std::vector<RaycastHit> ShapeCastAll(const ColliderShape& start, const glm::vec3& direction, float maxDistance,
                                         const CastFilter& filter);

private:
    template <class C>
    struct Dimension;

    Engine& m_Engine;
    LayerCollisionMatrix m_Layers;
    std::unique_ptr<Dimension<Collider>> m_3D;
    std::unique_ptr<Dimension<Collider2D>> m_2D;
    std::unique_ptr<PhysicsCasts> m_Casts;
};

}  // namespace Platform
