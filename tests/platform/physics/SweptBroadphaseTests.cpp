#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"

namespace {

using Platform::GameObject;
using PhysicsTest::FixedStepMover;
using Strings = std::vector<std::string>;

// The collision world only looks again at colliders that moved or changed size: one that stands
// still keeps its contacts, and one that code puts somewhere else is seen there at once.
class SweptBroadphaseTest : public PhysicsTest::PhysicsSceneTest {
protected:
    // 0.1 thick across the x axis: a ball of radius 0.25 overlaps it while |x| < 0.3.
    GameObject& gate = MakeGate("Gate", glm::vec3(0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
};

TEST_F(SweptBroadphaseTest, AColliderThatStopsInsideATriggerStaysUntilItMovesOut) {
    GameObject& ball = MakeBall("Ball", glm::vec3(-1.05f, 0.0f, 0.0f), 0.25f);
    auto& mover = ball.AddComponent<FixedStepMover>();
    mover.step = glm::vec3(0.35f, 0.0f, 0.0f);
    Step(3, kFixedDt);  // x = -0.7, -0.35, then 0 inside
    mover.step = glm::vec3(0.0f);
    Step(5, kFixedDt);
    mover.step = glm::vec3(0.35f, 0.0f, 0.0f);
    Step(2, kFixedDt);  // x = 0.35 outside, 0.7
    const Strings expected{"TriggerEnter Ball", "TriggerStay Ball", "TriggerStay Ball", "TriggerStay Ball",
                           "TriggerStay Ball",  "TriggerStay Ball", "TriggerExit Ball"};
    EXPECT_EQ(Recorder(gate).events, expected);
}

TEST_F(SweptBroadphaseTest, AStillTriggerMovedByCodeMeetsWhatStandsAtItsNewPlace) {
    MakeBall("Ball", glm::vec3(3.0f, 0.0f, 0.0f), 0.25f);
    Step(5, kFixedDt);  // long enough for the gate to count as still
    gate.GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));  // onto the ball
    Step(1, kFixedDt);
    gate.GetTransform().SetPosition(glm::vec3(6.0f, 0.0f, 0.0f));  // off it
    Step(1, kFixedDt);
    gate.GetTransform().SetPosition(glm::vec3(-3.0f, 0.0f, 0.0f));  // across it within one step
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events,
              (Strings{"TriggerEnter Ball", "TriggerExit Ball", "TriggerEnter Ball", "TriggerExit Ball"}));
}

TEST_F(SweptBroadphaseTest, ABarThatTurnsAsItMovesMeetsWhatLiesInTheArcBetweenItsEnds) {
    // Above the gate: a bar 4 long swinging from 45 to -45 degrees about z sweeps the point 1.8
    // along x from its centre half-way, far from where either end of its move stands.
    const glm::vec3 pivot(0.0f, 10.0f, 0.0f);
    GameObject& bar = MakeGate("Bar", pivot, glm::vec3(4.0f, 0.1f, 0.1f));
    bar.GetTransform().SetEulerAngles(glm::vec3(0.0f, 0.0f, 45.0f));
    MakeBall("Ball", pivot + glm::vec3(1.8f, 0.0f, 0.0f), 0.1f);
    Step(1, kFixedDt);
    ASSERT_TRUE(Recorder(bar).events.empty());
    bar.GetTransform().SetEulerAngles(glm::vec3(0.0f, 0.0f, -45.0f));
    bar.GetTransform().SetPosition(pivot + glm::vec3(0.0f, 0.0f, 0.001f));  // a turn alone is no move
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(bar).events, (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
}

}  // namespace
