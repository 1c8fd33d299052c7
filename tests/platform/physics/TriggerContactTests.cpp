/*
 * Checks the life of a contact between 3D colliders: how it begins, lasts and ends, and what each
 * side hears. Most tests share one gate at the origin and one ball before it, move or alter them,
 * call Step, and compare the recorders' event lists. Later groups run the same body over a table,
 * once for the ways a collider can leave the world and once for positions just inside and just
 * outside a turned gate's reach. Some tests also act from within a handler, while the contact is
 * still being reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/log/LogType.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::GameObject;
using PhysicsTest::ContactRecorder;
using Strings = std::vector<std::string>;

class TriggerContactTest : public PhysicsTest::PhysicsSceneTest {
protected:
    // A gate 0.1 thick across the x axis and a ball of radius 0.25 before it: they overlap while
    // the ball's centre is within 0.3 of x = 0.
    GameObject& gate = MakeGate("Gate", glm::vec3(0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
    // Declared after the gate, so it is also created after it; the test where a handler switches
    // the ball off counts on the gate joining first. Starting at -1.05 keeps steps of 0.1 away
    // from the limit of 0.3: the ball passes -0.35 and then -0.25, so rounding cannot decide the
    // step of entry.
    GameObject& ball = MakeBall("Ball", glm::vec3(-1.05f, 0.0f, 0.0f), 0.25f);

    // Jumps the ball to the gate's centre and leaves exactly one enter in the gate's list, which
    // callers build their expected lists on.
    void PutBallInside() {
        ball.GetTransform().SetPosition(glm::vec3(0.0f));
        Step(1, kFixedDt);
        ASSERT_EQ(Recorder(gate).events, Strings{"TriggerEnter Ball"});
    }
};

TEST_F(TriggerContactTest, ASlowCrossingEntersStaysEachStepAndExitsOnBothSides) {
    Move(ball, glm::vec3(0.1f, 0.0f, 0.0f));
    Step(15, kFixedDt);  // inside after steps 8 to 13: x = -0.25 ... 0.25
    Strings expectedGate{"TriggerEnter Ball"};
    Strings expectedBall{"TriggerEnter Gate"};
    // Six steps end inside: the first gives the enter and the other five a stay each. Step 14, at
    // x = 0.35, gives the exit.
    for (int i = 0; i < 5; ++i) {
        expectedGate.push_back("TriggerStay Ball");
        expectedBall.push_back("TriggerStay Gate");
    }
    expectedGate.push_back("TriggerExit Ball");
    expectedBall.push_back("TriggerExit Gate");
    EXPECT_EQ(Recorder(gate).events, expectedGate);
    EXPECT_EQ(Recorder(ball).events, expectedBall);
}

TEST_F(TriggerContactTest, TheGateReadsTheTagOfWhatEntersIt) {
    auto& counter = gate.AddComponent<PhysicsTest::CoinGate>();
    GameObject& coin = MakeBall("Coin", glm::vec3(-1.05f, 0.0f, 0.5f), 0.25f);
    coin.SetTag("Coin");
    Move(ball, glm::vec3(0.1f, 0.0f, 0.0f));
    Move(coin, glm::vec3(0.1f, 0.0f, 0.0f));
    Step(20, kFixedDt);
    EXPECT_EQ(Recorder(gate).Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(Recorder(gate).Count("TriggerEnter Coin"), 1);
    // Both balls pass through the gate, but only the one tagged "Coin" may be counted.
    EXPECT_EQ(counter.passes, 1);
}

TEST_F(TriggerContactTest, AnyTriggerMakesATriggerPairAndTwoSolidsCollide) {
    struct Case {
        bool gateTrigger;
        bool ballTrigger;
        const char* enter;
    };
    for (const Case& c : {Case{true, false, "TriggerEnter Ball"}, Case{false, true, "TriggerEnter Ball"},
                          Case{true, true, "TriggerEnter Ball"}, Case{false, false, "CollisionEnter Ball"}}) {
        // Drops the exit that the previous case left behind when its ball was moved away.
        Recorder(gate).events.clear();
        gate.GetComponent<Platform::BoxCollider>()->m_IsTrigger = c.gateTrigger;
        ball.GetComponent<Platform::SphereCollider>()->m_IsTrigger = c.ballTrigger;
        ball.GetTransform().SetPosition(glm::vec3(0.0f));
        Step(1, kFixedDt);
        EXPECT_EQ(Recorder(gate).events, Strings{c.enter}) << c.gateTrigger << c.ballTrigger;
        ball.GetTransform().SetPosition(glm::vec3(0.0f, 10.0f, 0.0f));  // away, without passing the gate
        // The contact has to end before the next case changes the flags, because a running contact
        // keeps the kind it began with.
        Step(1, kFixedDt);
    }
}

TEST_F(TriggerContactTest, AContactKeepsTheKindItBeganWith) {
    PutBallInside();
    // With the flag gone, a new contact would be a collision; the running one must still report a
    // trigger stay and a trigger exit.
    gate.GetComponent<Platform::BoxCollider>()->m_IsTrigger = false;
    Step(1, kFixedDt);
    ball.GetTransform().SetPosition(glm::vec3(0.0f, 10.0f, 0.0f));
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"}));
}

TEST_F(TriggerContactTest, ColliderSizeAndObjectScaleAreFollowedWhileEnabled) {
    Step(1, kFixedDt);
    EXPECT_TRUE(Recorder(gate).events.empty());
    ball.GetTransform().SetLocalScale(glm::vec3(4.0f));  // radius 1 reaches the gate
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, Strings{"TriggerEnter Ball"});
    // Shrinking back ends the first contact, so the collider's own radius can then be tested from
    // a clean start. Both ways lead to the same world radius: 0.25 scaled by 4, and 1 unscaled.
    ball.GetTransform().SetLocalScale(glm::vec3(1.0f));
    Step(1, kFixedDt);
    ball.GetComponent<Platform::SphereCollider>()->m_Radius = 1.0f;
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Ball", "TriggerExit Ball", "TriggerEnter Ball"}));
}

// A collider that stands still keeps its world shape from step to step; a change of its own
// settings alone, with the object unmoved, must still reach the collision world.
TEST_F(TriggerContactTest, ASettingChangedOnAStillColliderIsFollowed) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> reach;  // makes the still body reach the far gate
    };
    const std::vector<Case> cases = {
        {"sphere radius", [](GameObject& o) { o.GetComponent<Platform::SphereCollider>()->m_Radius = 1.2f; }},
        {"sphere centre", [](GameObject& o) { o.GetComponent<Platform::SphereCollider>()->m_Center = {1.0f, 0, 0}; }},
        {"box size", [](GameObject& o) { o.GetComponent<Platform::BoxCollider>()->m_Size = {2.2f, 0.5f, 0.5f}; }},
        {"box centre", [](GameObject& o) { o.GetComponent<Platform::BoxCollider>()->m_Center = {1.0f, 0, 0}; }},
    };
    // The near face lies at x = 6. The still body, centred at 5, reaches 5.25 at first; the
    // changes take it to 6.2 by sphere radius, 6.1 by box size, and 6.25 by either centre.
    GameObject& far = MakeGate("Far", {6.05f, 0.0f, 0.0f}, glm::vec3(0.1f, 2.0f, 2.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& still = GameObject::Create("Still");
        still.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        // The label also picks the collider, so a box case must begin with "box" for its function
        // to find the component it changes.
        if (std::string(c.what).starts_with("box")) {
            still.AddComponent<Platform::BoxCollider>().m_Size = glm::vec3(0.5f);
        } else {
            still.AddComponent<Platform::SphereCollider>().m_Radius = 0.25f;
        }
        Recorder(far).events.clear();
        // Several steps at rest make sure that the shape is already kept when the setting changes.
        Step(3, kFixedDt);
        ASSERT_TRUE(Recorder(far).events.empty());
        c.reach(still);
        Step(1, kFixedDt);
        EXPECT_EQ(Recorder(far).events, Strings{"TriggerEnter Still"});
        GameObject::Destroy(&still);
        // Lets the destruction take place, so the next body finds the far gate empty.
        Step(1, kFixedDt);
    }
}

TEST_F(TriggerContactTest, CollidersOfOneObjectNeverReportEachOther) {
    auto& inner = gate.AddComponent<Platform::SphereCollider>();
    // The sphere sits at the centre of the gate's own box, so the two overlap throughout. It
    // reaches x = -0.5, short of the waiting ball, whose edge is at -0.8.
    inner.m_Radius = 0.5f;
    Step(3, kFixedDt);
    EXPECT_TRUE(Recorder(gate).events.empty());
}

// Taking a collider out of the world while it is inside a trigger: the side that stays hears
// one exit at once, then nothing more.
struct Departure {
    // Becomes part of the test's name, so it may hold only letters and digits, without spaces.
    const char* name;
    bool gateLeaves;  // else the ball leaves
    std::function<void(GameObject& leaver)> leave;
};

// GoogleTest finds this by the argument's type and uses it to show the parameter by name instead
// of as raw bytes.
void PrintTo(const Departure& departure, std::ostream* out) {
    *out << departure.name;
}

// Takes only the parameter interface, because the base fixture already brings the GoogleTest test
// class; TestWithParam would bring it in a second time.
class DepartureTest : public TriggerContactTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(DepartureTest, TheSideThatStaysHearsOneExit) {
    PutBallInside();
    GameObject& leaver = GetParam().gateLeaves ? gate : ball;
    GameObject& stayer = GetParam().gateLeaves ? ball : gate;
    // Built before the departure, since the leaver may no longer exist when the text is compared.
    const std::string exit = "TriggerExit " + leaver.GetName();
    Step(1, kFixedDt);
    GetParam().leave(leaver);
    Step(1, kFixedDt);  // a destruction happens at the end of this frame
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // heard.
    ASSERT_FALSE(Recorder(stayer).events.empty());
    EXPECT_EQ(Recorder(stayer).events.back(), exit);
    Step(3, kFixedDt);
    EXPECT_EQ(Recorder(stayer).events.back(), exit);
    // The last event shows that nothing follows the exit; the count shows that it was not sent
    // twice.
    EXPECT_EQ(Recorder(stayer).Count(exit), 1);
}

// The flag and the function of an entry must agree: ball entries reach for a SphereCollider, gate
// entries for a BoxCollider.
INSTANTIATE_TEST_SUITE_P(
    Departures, DepartureTest,
    ::testing::Values(
        Departure{"BallColliderDisabled", false,
                  [](GameObject& o) { o.GetComponent<Platform::SphereCollider>()->SetEnabled(false); }},
        Departure{"BallDeactivated", false, [](GameObject& o) { o.SetActive(false); }},
        Departure{"BallDestroyed", false, [](GameObject& o) { Platform::Object::Destroy(&o); }},
        Departure{"BallColliderDestroyed", false,
                  [](GameObject& o) { Platform::Object::Destroy(o.GetComponent<Platform::SphereCollider>()); }},
        Departure{"GateColliderDisabled", true,
                  [](GameObject& o) { o.GetComponent<Platform::BoxCollider>()->SetEnabled(false); }},
        Departure{"GateDestroyed", true, [](GameObject& o) { Platform::Object::Destroy(&o); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactTest, AColliderEnabledAgainInsideEntersAgain) {
    PutBallInside();
    auto& sphere = *ball.GetComponent<Platform::SphereCollider>();
    // No step runs between the two calls, yet the contact does not carry on as a stay: disabling
    // ends it, and the next step begins a new one.
    sphere.SetEnabled(false);
    sphere.SetEnabled(true);
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Ball", "TriggerExit Ball", "TriggerEnter Ball"}));
}

TEST_F(TriggerContactTest, AHandlerThatTakesTheOtherSideAwayEndsTheContactThere) {
    // The gate joined first, so it hears the enter first; collecting the coin there means the
    // coin never hears it, and the gate hears its exit straight away.
    Recorder(gate).react = [this](const std::string& hook) {
        // The hook arrives without the other object's name, unlike the entries in events. The test
        // for enter keeps the exit that follows from acting again.
        if (hook == "TriggerEnter") {
            ball.SetActive(false);
        }
    };
    ball.GetTransform().SetPosition(glm::vec3(0.0f));
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
    EXPECT_TRUE(Recorder(ball).events.empty());
    Step(2, kFixedDt);
    EXPECT_EQ(Recorder(gate).events.size(), 2u);
}

TEST_F(TriggerContactTest, AHandlerThatDestroysBothObjectsEndsEverythingCleanly) {
    // There is no check of the hook here, so both objects are marked for destruction from the
    // first thing the ball hears.
    Recorder(ball).react = [this](const std::string&) {
        Platform::Object::Destroy(&gate);
        Platform::Object::Destroy(&ball);
    };
    // After the steps, gate and ball refer to destroyed objects, so only these Refs, which turn
    // false by then, and the log may be read.
    const Platform::Ref<GameObject> gateLeft(gate);
    const Platform::Ref<GameObject> ballLeft(ball);
    ball.GetTransform().SetPosition(glm::vec3(0.0f));
    Step(4, kFixedDt);
    EXPECT_FALSE(gateLeft);
    EXPECT_FALSE(ballLeft);
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}

}  // namespace

namespace {

// The gate's half extents are 0.05, 1 and 1, so a case's distance is what remains of each
// coordinate beyond them. EdgeInside leaves 0.15 and 0.1, about 0.18 away; CornerOutside leaves
// 0.15 three times, about 0.26, just over the radius of 0.25.
struct ReachCase {
    const char* name;
    glm::vec3 local;  // the ball's centre in the turned gate's frame
    bool touches;
};

// A ball of radius 0.25 by a gate 0.1 x 2 x 2 turned 45 degrees: just inside or just outside its
// reach on a face, off an edge, off a corner (where the boxes around both still overlap).
const ReachCase kReaches[] = {
    {"FaceJustInside", {0.29f, 0.0f, 0.0f}, true},
    {"FaceJustOutside", {0.31f, 0.0f, 0.0f}, false},
    {"EdgeInside", {0.2f, 0.0f, 1.1f}, true},
    {"EdgeOutside", {0.25f, 0.0f, 1.2f}, false},
    {"CornerInside", {0.15f, 1.1f, 1.1f}, true},
    {"CornerOutside", {0.2f, 1.15f, 1.15f}, false},
};

class TriggerReachTest : public PhysicsTest::PhysicsSceneTest, public ::testing::WithParamInterface<ReachCase> {};

}  // namespace

TEST_P(TriggerReachTest, ABallTouchesATurnedGateExactlyWithinItsReach) {
    GameObject& gate = MakeGate("Gate", glm::vec3(1.0f, 0.0f, 2.0f), glm::vec3(0.1f, 2.0f, 2.0f));
    gate.GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    // Carries the point through the gate's turn and position, so the distances in the table hold
    // in the world too.
    const glm::vec3 where = gate.GetTransform().TransformPoint(GetParam().local);
    MakeBall("Ball", where, 0.25f);
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, GetParam().touches ? Strings{"TriggerEnter Ball"} : Strings{});
}

INSTANTIATE_TEST_SUITE_P(Reaches, TriggerReachTest, ::testing::ValuesIn(kReaches),
                         [](const auto& info) { return std::string(info.param.name); });
