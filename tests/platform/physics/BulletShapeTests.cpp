#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletShape.h"

namespace {

// The sweeps and the pair search read these boxes: one that differs from Bullet's by a bit
// would let a coin meet a gate a step earlier or later than Bullet itself would see it.
TEST(BulletShapeTest, ASpheresBoxIsBulletsOwnToTheBit) {
    struct Case {
        float radius;
        btVector3 scaling;
        btVector3 centre;
        btQuaternion turn;
    };
    const Case cases[] = {
        {0.5f, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, btQuaternion::getIdentity()},
        {0.35f, {1.0f, 1.0f, 1.0f}, {3.1f, -0.7f, 12.25f}, btQuaternion({0.0f, 1.0f, 0.0f}, 0.7f)},
        {0.1f, {2.5f, 2.5f, 2.5f}, {-1e4f, 1e-3f, 7.0f}, btQuaternion({1.0f, 0.0f, 1.0f}, 2.0f)},
        {1e-4f, {1.0f, 1.0f, 1.0f}, {0.3f, 0.3f, 0.3f}, btQuaternion({0.0f, 0.0f, 1.0f}, -1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        btSphereShape sphere(c.radius);
        sphere.setLocalScaling(c.scaling);
        const btTransform pose(c.turn, c.centre);
        btVector3 wantMin;
        btVector3 wantMax;
        sphere.getAabb(pose, wantMin, wantMax);
        btVector3 min;
        btVector3 max;
        Platform::SphereBoxAt(sphere, pose, min, max);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(min[axis], wantMin[axis]);
            EXPECT_EQ(max[axis], wantMax[axis]);
        }
    }
}

}  // namespace
