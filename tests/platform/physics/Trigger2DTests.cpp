/*
 * Drives a round needle and flat trigger zones frame by frame and checks which enter events each
 * side records. A typical test places the objects, changes a position, turn or size, and calls
 * Step so that the physics world notices. The recorders' lists are then compared with exact texts,
 * made of the hook's name and the other object's name, so an extra event fails a test as surely as
 * a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

// Moves its object by `step` every frame, as the chance meter's indicator sweeps in Update.
class FrameMover : public Platform::Component {
public:
    // The step is not scaled by frame time, so 90 frames of 4 take the needle from -20 to exactly
    // 340.
    void Update() override { GetTransform().SetPosition(GetTransform().GetPosition() + step); }

    glm::vec3 step{0.0f};
};

// A needle in UI space (a solid circle) and trigger zones side by side, as on the chance meter.
class Trigger2DTest : public PhysicsTest::PhysicsSceneTest {
protected:
    GameObject& MakeZone(const std::string& name, const glm::vec2& center, const glm::vec2& size) {
        GameObject& zone = GameObject::Create(name);
        zone.GetTransform().SetPosition(glm::vec3(center, 0.0f));
        auto& box = zone.AddComponent<Platform::BoxCollider2D>();
        box.m_Size = size;
        // Only the zone is made a trigger; one trigger in a pair is enough for both objects to
        // hear TriggerEnter2D.
        box.m_IsTrigger = true;
        zone.AddComponent<PhysicsTest::ContactRecorder>();
        return zone;
    }

    GameObject& MakeNeedle(const glm::vec3& position) {
        GameObject& needle = GameObject::Create("Needle");
        needle.GetTransform().SetPosition(position);
        needle.AddComponent<Platform::CircleCollider2D>().m_Radius = 5.0f;
        needle.AddComponent<PhysicsTest::ContactRecorder>();
        return needle;
    }
};

TEST_F(Trigger2DTest, TheNeedleEntersEachZoneOnceOnBothSidesWhateverItsDepth) {
    GameObject& x2 = MakeZone("x2", glm::vec2(50.0f, 0.0f), glm::vec2(100.0f, 40.0f));
    GameObject& x3 = MakeZone("x3", glm::vec2(150.0f, 0.0f), glm::vec2(100.0f, 40.0f));
    GameObject& x5 = MakeZone("x5", glm::vec2(250.0f, 0.0f), glm::vec2(100.0f, 40.0f));
    // The canvas stands in front of the 3D scene; only x and y place a 2D collider.
    GameObject& needle = MakeNeedle(glm::vec3(-20.0f, 0.0f, 300.0f));
    needle.AddComponent<FrameMover>().step = glm::vec3(4.0f, 0.0f, 0.0f);
    Step(90, kFixedDt);  // to x = 340, past the last zone
    // The zones span 0 to 100, 100 to 200 and 200 to 300, so near each border the needle, 5 in
    // radius, touches two at once and must still enter each only once.
    EXPECT_EQ(Recorder(needle).events, (Strings{"TriggerEnter2D x2", "TriggerEnter2D x3", "TriggerEnter2D x5"}));
    EXPECT_EQ(Recorder(x2).events, Strings{"TriggerEnter2D Needle"});
    EXPECT_EQ(Recorder(x3).events, Strings{"TriggerEnter2D Needle"});
    EXPECT_EQ(Recorder(x5).events, Strings{"TriggerEnter2D Needle"});
}

TEST_F(Trigger2DTest, ANeedleJumpingOverANarrowZoneStillEntersIt) {
    GameObject& zone = MakeZone("Jackpot", glm::vec2(0.0f), glm::vec2(4.0f, 40.0f));
    GameObject& needle = MakeNeedle(glm::vec3(-100.0f, 0.0f, 0.0f));
    // This step gives the jump its start at x = -100. Afterwards the needle spans 95 to 105 and
    // the zone -2 to 2, so only the path between shows the meeting.
    Step(1, kFixedDt);
    needle.GetTransform().SetPosition(glm::vec3(100.0f, 0.0f, 0.0f));
    Step(2, kFixedDt);
    EXPECT_EQ(Recorder(zone).events, Strings{"TriggerEnter2D Needle"});
}

TEST_F(Trigger2DTest, AZoneTurnedInThePlaneIsMetWhereItNowLies) {
    // A strip 200 long and 4 wide; the needle runs along y = 50, clear of it unless it is
    // turned upright.
    for (const float degrees : {0.0f, 90.0f}) {
        GameObject& strip = MakeZone("Strip", glm::vec2(0.0f), glm::vec2(200.0f, 4.0f));
        strip.GetTransform().SetEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
        GameObject& needle = MakeNeedle(glm::vec3(-30.0f, 50.0f, 0.0f));
        needle.AddComponent<FrameMover>().step = glm::vec3(3.0f, 0.0f, 0.0f);
        Step(20, kFixedDt);
        EXPECT_EQ(Recorder(strip).Count("TriggerEnter2D Needle"), degrees == 0.0f ? 0 : 1) << degrees;
        // Switched off, this pair cannot meet the next pass's strip and needle.
        strip.SetActive(false);
        needle.SetActive(false);
    }
}

TEST_F(Trigger2DTest, TwoDimensionalAndThreeDimensionalCollidersNeverMeet) {
    GameObject& zone = MakeZone("Zone", glm::vec2(0.0f), glm::vec2(10.0f, 10.0f));
    GameObject& ball = MakeBall("Ball", glm::vec3(0.0f), 5.0f);
    Step(2, kFixedDt);
    EXPECT_TRUE(Recorder(zone).events.empty());
    EXPECT_TRUE(Recorder(ball).events.empty());
}

TEST_F(Trigger2DTest, ASizeChangedOnAStillColliderIsFollowed) {
    GameObject& zone = MakeZone("Zone", glm::vec2(20.0f, 0.0f), glm::vec2(10.0f, 10.0f));
    GameObject& needle = MakeNeedle(glm::vec3(0.0f));
    Step(3, kFixedDt);
    ASSERT_TRUE(Recorder(zone).events.empty());
    // The zone begins at x = 15: a radius of 5 falls short, 16 reaches it.
    needle.GetComponent<Platform::CircleCollider2D>()->m_Radius = 16.0f;
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(zone).events, Strings{"TriggerEnter2D Needle"});

    GameObject& far = MakeZone("Far", glm::vec2(-40.0f, 0.0f), glm::vec2(10.0f, 10.0f));
    Step(3, kFixedDt);
    ASSERT_TRUE(Recorder(far).events.empty());
    // The needle now reaches x = -16. Far spans -45 to -35 at first and -70 to -10 once widened.
    far.GetComponent<Platform::BoxCollider2D>()->m_Size = glm::vec2(60.0f, 10.0f);
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(far).events, Strings{"TriggerEnter2D Needle"});
}

}  // namespace
