/*
 * Ties the collision spaces, contact trackers and casts together and hooks them into the engine's
 * fixed step. Each dimension pairs a space, which finds contacts, with a tracker, which reports
 * them; both dimensions share one layer matrix. Adding goes to the space alone, while removing
 * also has the tracker end the collider's contacts. Casts work on the 3D space only.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionSpace.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsCasts.h"

namespace Platform {

// The colliders of one kind and their contacts.
template <class C>
struct PhysicsWorld::Dimension {
    explicit Dimension(const LayerCollisionMatrix& layers) : space(layers) {}

    // Declared before the tracker, which keeps a reference to it; the order also destroys the
    // tracker first.
    CollisionSpace<C> space;
    ContactTracker<C> tracker{space};

    void Remove(C& collider) {
        // The body leaves the space before its contacts are ended. An id of 0 means there is
        // nothing to forget.
        if (const std::uint64_t id = space.Remove(collider)) {
            tracker.Forget(id);
        }
    }

    void Step(float fixedDt) {
        // Brings the bodies up to date first, so that both searches work from the same poses.
        space.Sync();
        const ContactList<C>& touching = space.FindTouching(fixedDt);
        const ContactList<C>& swept = space.FindSwept(fixedDt);
        // Before any handler runs: whatever the handlers move is swept from here next step.
        space.RecordStepPoses();
        // Last, as this is where handlers run. The tracker reads both lists in place, without
        // copies of them made here.
        tracker.Step(touching, swept);
    }
};

// The member order matters: the matrix exists before the spaces that are given it, and the casts,
// which refer to the 3D space, are destroyed before it.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_Engine(engine),
      m_3D(std::make_unique<Dimension<Collider>>(m_Layers)),
      m_2D(std::make_unique<Dimension<Collider2D>>(m_Layers)),
      m_Casts(std::make_unique<PhysicsCasts>(m_3D->space)) {
    m_Engine.SetPhysicsStep([this](float fixedDt) { Step(fixedDt); });
}

PhysicsWorld::~PhysicsWorld() {
    // The installed step captures `this`, so it must be taken out before the world is gone.
    m_Engine.SetPhysicsStep(nullptr);
}

void PhysicsWorld::Add(Collider& collider) {
    m_3D->space.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    m_3D->Remove(collider);
}

void PhysicsWorld::Add(Collider2D& collider) {
    m_2D->space.Add(collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    m_2D->Remove(collider);
}

void PhysicsWorld::Step(float fixedDt) {
    // The 3D handlers have finished before the 2D space syncs, so the 2D step works from what they
    // moved.
    m_3D->Step(fixedDt);
    m_2D->Step(fixedDt);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, const CastFilter& filter) {
    return m_Casts->Ray(origin, direction, maxDistance, filter);
}

std::vector<RaycastHit> PhysicsWorld::ShapeCastAll(const ColliderShape& start, const glm::vec3& direction,
                                                   float maxDistance, const CastFilter& filter) {
    return m_Casts->Shape(start, direction, maxDistance, filter);
}

}  // namespace Platform
