#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"

namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

// Two solid spheres of radius 0.5: a still one at the origin and one coming along -x at
// 0.2 units a step (10 units a second), touching while their centres are less than 1 apart.
class CollisionContactTest : public PhysicsTest::PhysicsSceneTest {
protected:
    GameObject& still = MakeBall("Still", glm::vec3(0.0f), 0.5f);
    GameObject& mover = MakeBall("Mover", glm::vec3(2.1f, 0.0f, 0.0f), 0.5f);

    CollisionContactTest() { Move(mover, glm::vec3(-0.2f, 0.0f, 0.0f)); }
};

TEST_F(CollisionContactTest, SolidBodiesEnterStayAndExitACollisionOnBothSides) {
    Step(21, kFixedDt);  // touching from x = 0.9 down to x = -0.9: steps 6 to 15
    Strings expected{"CollisionEnter Mover"};
    for (int i = 0; i < 9; ++i) {
        expected.push_back("CollisionStay Mover");
    }
    expected.push_back("CollisionExit Mover");
    EXPECT_EQ(Recorder(still).events, expected);
    ASSERT_FALSE(Recorder(mover).events.empty());
    EXPECT_EQ(Recorder(mover).events.front(), "CollisionEnter Still");
    EXPECT_EQ(Recorder(mover).events.back(), "CollisionExit Still");
}

TEST_F(CollisionContactTest, TheRecordNamesTheOtherBodyAndPointsAwayFromIt) {
    Step(6, kFixedDt);  // the first touch: the mover at x = 0.9
    ASSERT_EQ(Recorder(still).collisions.size(), 1u);
    ASSERT_EQ(Recorder(mover).collisions.size(), 1u);
    const Platform::Collision& seenByStill = Recorder(still).collisions[0];
    const Platform::Collision& seenByMover = Recorder(mover).collisions[0];

    EXPECT_EQ(seenByStill.gameObject, &mover);
    EXPECT_EQ(seenByStill.collider, mover.GetComponent<Platform::Collider>());
    EXPECT_EQ(seenByMover.gameObject, &still);
    // The other body's velocity relative to this one.
    EXPECT_NEAR(seenByStill.relativeVelocity.x, -10.0f, 1e-3f);
    EXPECT_NEAR(seenByMover.relativeVelocity.x, 10.0f, 1e-3f);

    ASSERT_FALSE(seenByStill.contacts.empty());
    ASSERT_FALSE(seenByMover.contacts.empty());
    // The normal points from the other body towards the one told; the point lies between them.
    EXPECT_NEAR(seenByStill.contacts[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByMover.contacts[0].normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByStill.contacts[0].point.x, 0.45f, 0.05f);
}

TEST_F(CollisionContactTest, AnExitCarriesNoContactPoints) {
    Step(21, kFixedDt);
    ASSERT_FALSE(Recorder(still).collisions.empty());
    EXPECT_TRUE(Recorder(still).collisions.back().contacts.empty());
}

}  // namespace
