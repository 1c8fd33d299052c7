#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/ColliderShape.h"

namespace Platform {

// The convex Bullet shape of a collider's world shape, centred on its own origin (the collision
// object's transform places it). Convex, so that a moving collider can be swept.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);

// The box Bullet gives a sphere at `pose` (btSphereShape::getAabb: the centre, out by the
// radius, which is the sphere's whole margin), worked out here: each moving coin asks for two
// a physics step, and the virtual call into the library was most of their cost.
inline void SphereBoxAt(const btSphereShape& sphere, const btTransform& pose, btVector3& min, btVector3& max) {
    const btVector3& center = pose.getOrigin();
    const btScalar reach = sphere.btSphereShape::getMargin();
    const btVector3 extent(reach, reach, reach);
    min = center - extent;
    max = center + extent;
}

}  // namespace Platform
