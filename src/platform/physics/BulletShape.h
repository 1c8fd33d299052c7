#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/ColliderShape.h"

namespace Platform {

// The convex Bullet shape of a collider's world shape, centred on its own origin (the collision
// object's transform places it). Convex, so that a moving collider can be swept.
std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);

}  // namespace Platform
