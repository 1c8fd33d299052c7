#include "platform/physics/BulletShape.h"

#include "platform/physics/BulletMath.h"

namespace Platform {

namespace {

// A shape of zero size would leave the collision tests without a direction to work with.
constexpr float kLeastHalfExtent = 1e-4f;

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) {
    const btVector3 halfExtents = ToBullet(glm::max(shape.halfExtents, glm::vec3(kLeastHalfExtent)));
    switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(halfExtents.x());
        case ColliderShape::Kind::Disc:
            return std::make_unique<btCylinderShapeZ>(halfExtents);
        case ColliderShape::Kind::Box:
            break;
    }
    return std::make_unique<btBoxShape>(halfExtents);
}

}  // namespace Platform
