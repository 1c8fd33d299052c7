/*
 * Checks how a follower turns its speed and the fixed physics step into a distance along a path,
 * and what each end behaviour does with a distance beyond either end. The fixture's track runs 10
 * units along +x from the origin, so the distance travelled is also the coin's x. Most tests set a
 * speed and a place, run frames of 0.02 s that each hold one physics step, and compare the
 * distance, the world position and the laps reported. Other paths are built with MakePath, which
 * makes each point a child object of the path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "SplineTestPaths.h"
#include "platform/object/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "support/EngineFixture.h"

using Platform::GameObject;
using Platform::SplineEndBehaviour;
using Platform::SplineFollower;
using Platform::SplinePath;
using SplineTestPaths::MakePath;

namespace {

// A coin riding a straight 10-unit track along +x, its laps written down as the track counts them.
class SplineFollowerTest : public TestSupport::EngineTest {
protected:
    SplineFollowerTest() {
        follower.m_Path = &track;
        follower.m_OnLap.AddListener([this](int made) { laps.push_back(made); });
    }

    // Sets the end behaviour, the speed and the place, then runs `steps` fixed steps.
    void Ride(SplineEndBehaviour behaviour, float speed, float from, int steps) {
        // The behaviour has to be set before the place, because setting the place already applies
        // it: 15 on the 10-unit track becomes 5 under Loop but 10 under Stop.
        follower.m_EndBehaviour = behaviour;
        follower.m_Speed = speed;
        follower.SetAbsolutePosition(from);
        for (int i = 0; i < steps; ++i) {
            Step(1, 0.02f);
        }
    }

    glm::vec3 CoinPosition() const { return follower.GetTransform().GetPosition(); }

    // These initialisers create engine objects, which relies on the EngineTest base being
    // constructed before the members.
    SplinePath& track = MakePath({{0, 0, 0}, {10, 0, 0}});
    SplineFollower& follower = GameObject::Create("Coin").AddComponent<SplineFollower>();
    std::vector<int> laps;
};

// Adds the signed counts, since one report can stand for several laps and backward laps are
// negative: {3, -1} gives 2.
int TotalLaps(const std::vector<int>& laps) {
    int total = 0;
    for (int made : laps) {
        total += made;
    }
    return total;
}

}  // namespace

TEST_F(SplineFollowerTest, MovesSpeedTimesTheFixedStepPerPhysicsStep) {
    // At 60 frames a second the 0.02 s physics step runs 0, 1 or 2 times a frame:
    // after frame k, floor(k x 50 / 60) steps have run.
    struct Case {
        // Both counts are totals since the start of the test, not amounts per case.
        int frames;
        int steps;
    };
    // For example, 3 frames give 3 x 50 / 60 = 2.5, so 2 steps have run, and 6 frames give exactly
    // 5. At 60 frames the 50 steps make 3 x 0.02 x 50 = 3 units.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {6, 5}, {60, 50}};
    follower.m_Speed = 3.0f;
    int frames = 0;
    for (const Case& c : cases) {
        // Runs just the frames still lacking to reach the case's total: 1, 1, 1, 3 and then 54.
        Step(c.frames - frames);
        frames = c.frames;
        SCOPED_TRACE(frames);
        EXPECT_NEAR(follower.GetAbsolutePosition(), 3.0f * 0.02f * static_cast<float>(c.steps), 1e-5f);
        EXPECT_NEAR(CoinPosition().x, follower.GetAbsolutePosition(), 1e-5f);
    }
}

TEST_F(SplineFollowerTest, TheObjectIsPlacedOnThePathAndTurnedAlongIt) {
    // The ramp is 10 long, as 6 and 8 are the sides of a right triangle. Distance 5 is therefore
    // its middle, (0, 3, 4), and the direction the coin's +z must face is (0, 0.6, 0.8).
    SplinePath& ramp = MakePath({{0, 0, 0}, {0, 6, 8}});
    follower.m_Path = &ramp;
    follower.SetAbsolutePosition(5.0f);
    EXPECT_LE(glm::length(CoinPosition() - glm::vec3(0, 3, 4)), 1e-5f);
    EXPECT_LE(glm::length(follower.GetTransform().GetRotation() * glm::vec3(0, 0, 1) - glm::vec3(0, 0.6f, 0.8f)), 1e-5f);

    // Without rotation the coin keeps its own turn.
    follower.m_ApplyRotation = false;
    follower.GetTransform().SetEulerAngles({0, 45, 0});
    follower.m_Speed = 5.0f;
    // One step adds 5 x 0.02 = 0.1, and 5.1 along (0, 0.6, 0.8) is (0, 3.06, 4.08). The coin moves
    // on while its 45 degree turn is left alone.
    Step(1, 0.02f);
    EXPECT_LE(glm::length(CoinPosition() - glm::vec3(0, 3.06f, 4.08f)), 1e-5f);
    EXPECT_NEAR(follower.GetTransform().GetEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, ACoinUnderAMovedParentStillRidesTheTrackInTheWorld) {
    GameObject& holder = GameObject::Create("CoinPlaceHolder");
    // The parent is both moved and turned, so a follower that wrote the path's position as a local
    // one would end up away from (4, 0, 0).
    holder.GetTransform().SetPosition({-5, 2, 1});
    holder.GetTransform().SetEulerAngles({0, 90, 0});
    follower.GetTransform().SetParent(&holder.GetTransform());
    follower.SetAbsolutePosition(4.0f);
    EXPECT_LE(glm::length(CoinPosition() - glm::vec3(4, 0, 0)), 1e-4f);
}

TEST_F(SplineFollowerTest, LoopWrapsPastTheEndKeepingTheOvershoot) {
    // The step is 10 x 0.02 = 0.2, which takes 9.9 to 10.1; the 0.1 beyond the end is carried into
    // the next lap.
    Ride(SplineEndBehaviour::Loop, 10.0f, 9.9f, 1);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 0.1f, 1e-5f);
    EXPECT_NEAR(CoinPosition().x, 0.1f, 1e-5f);
    EXPECT_EQ(laps, std::vector<int>{1});
}

TEST_F(SplineFollowerTest, NegativeSpeedRunsBackwardsAndWrapsBelowTheStart) {
    Ride(SplineEndBehaviour::Loop, -10.0f, 5.0f, 1);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 4.8f, 1e-5f);
    EXPECT_TRUE(laps.empty());

    // 0.1 - 0.2 = -0.1 wraps to 9.9, and a lap made backwards is reported as -1.
    Ride(SplineEndBehaviour::Loop, -10.0f, 0.1f, 1);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 9.9f, 1e-5f);
    EXPECT_EQ(laps, std::vector<int>{-1});
}

TEST_F(SplineFollowerTest, LapsAddUpOverARideAndAStepLongerThanTheTrackCountsEveryLap) {
    // 50 steps of 0.5 from 0: 25 units on a 10-unit track is two laps and half a lap more.
    Ride(SplineEndBehaviour::Loop, 25.0f, 0.0f, 50);
    EXPECT_EQ(TotalLaps(laps), 2);
    // The end is passed in two separate steps, so there are two reports of one lap each.
    EXPECT_EQ(laps.size(), 2u);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 5.0f, 1e-3f);

    laps.clear();
    Ride(SplineEndBehaviour::Loop, 1600.0f, 1.0f, 1);  // 32 units in one step
    // From 1 the step reaches 33, which is three laps and 3 units over. They arrive as one report
    // of 3, not as three reports.
    EXPECT_EQ(laps, std::vector<int>{3});
    EXPECT_NEAR(follower.GetAbsolutePosition(), 3.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, PingPongTurnsRoundAtEitherEnd) {
    // The overshoot is reflected: 9.9 + 0.2 = 10.1 lies 0.1 past the end and folds back to 9.9.
    Ride(SplineEndBehaviour::PingPong, 10.0f, 9.9f, 1);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 9.9f, 1e-5f);
    Step(1, 0.02f);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 9.7f, 1e-5f) << "it now runs back";
    // Setting the place does not reset the direction. The coin is still running back, so 0.1 goes
    // to -0.1 and folds to 0.1, after which it climbs to 0.3.
    follower.SetAbsolutePosition(0.1f);
    Step(1, 0.02f);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 0.1f, 1e-5f);
    Step(1, 0.02f);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 0.3f, 1e-5f) << "and forwards again";
    // The tolerance of zero demands the exact value: the direction of travel must not be kept by
    // flipping the sign of m_Speed.
    EXPECT_NEAR(follower.m_Speed, 10.0f, 0.0f) << "turning round leaves the speed as the game set it";
    EXPECT_TRUE(laps.empty());
}

TEST_F(SplineFollowerTest, StopHoldsTheEndItReaches) {
    // The first step already reaches the end; the other two must hold it there.
    Ride(SplineEndBehaviour::Stop, 10.0f, 9.9f, 3);
    EXPECT_FLOAT_EQ(follower.GetAbsolutePosition(), 10.0f);
    EXPECT_NEAR(CoinPosition().x, 10.0f, 1e-5f);
    Ride(SplineEndBehaviour::Stop, -10.0f, 0.1f, 3);
    EXPECT_FLOAT_EQ(follower.GetAbsolutePosition(), 0.0f);
    follower.m_Speed = 10.0f;
    Step(1, 0.02f);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 0.2f, 1e-5f) << "a speed back into the path moves it again";
    EXPECT_TRUE(laps.empty());
}

TEST_F(SplineFollowerTest, SettingThePositionMovesAtOnceAndCountsNoLap) {
    struct Case {
        SplineEndBehaviour behaviour;
        float set;
        float position;
    };
    // Loop treats the far end as the start of the next lap, so exactly 10 becomes 0. PingPong
    // clamps a place that is set, giving 10 for 15, although it would reflect the same overshoot
    // while moving. NaN falls back to 0.
    const Case cases[] = {
        {SplineEndBehaviour::Loop, 15.0f, 5.0f},
        {SplineEndBehaviour::Loop, -2.0f, 8.0f},
        {SplineEndBehaviour::Loop, 10.0f, 0.0f},
        {SplineEndBehaviour::Stop, 15.0f, 10.0f},
        {SplineEndBehaviour::Stop, -2.0f, 0.0f},
        {SplineEndBehaviour::PingPong, 15.0f, 10.0f},
        {SplineEndBehaviour::Loop, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        follower.m_EndBehaviour = c.behaviour;
        follower.SetAbsolutePosition(c.set);
        EXPECT_NEAR(follower.GetAbsolutePosition(), c.position, 1e-5f);
        EXPECT_NEAR(CoinPosition().x, c.position, 1e-5f);
    }
    EXPECT_TRUE(laps.empty());
}

TEST_F(SplineFollowerTest, RelativePositionRoundTrips) {
    // The end behaviour is left as created, and 1.0 must land on 10 and read back as 1.0, not wrap
    // to 0 as an absolute 10 does under Loop.
    for (float percent : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        follower.SetRelativePosition(percent);
        EXPECT_NEAR(follower.GetAbsolutePosition(), 10.0f * percent, 1e-5f);
        EXPECT_NEAR(follower.GetRelativePosition(), percent, 1e-6f);
    }
}

TEST_F(SplineFollowerTest, ADisabledFollowerStandsStill) {
    follower.m_Speed = 10.0f;
    follower.SetEnabled(false);
    Step(10, 0.02f);
    EXPECT_EQ(follower.GetAbsolutePosition(), 0.0f);
    follower.SetEnabled(true);
    // The ten steps spent disabled would have made 2 units. A single step of 0.2 shows that the
    // lost time is not caught up.
    Step(1, 0.02f);
    EXPECT_NEAR(follower.GetAbsolutePosition(), 0.2f, 1e-5f);
}

// A coin waiting in the queue stands at its place step after step: it is not put there again
// (its world pose keeps its stamp), until something moves it, its parent or its path.
TEST_F(SplineFollowerTest, AStandingFollowerLeavesItsObjectAloneUntilSomethingMovesIt) {
    GameObject& holder = GameObject::Create("Holder");
    follower.GetTransform().SetParent(&holder.GetTransform());
    // This path runs up +y at z = 5, so at the same distance both the position and the facing
    // differ from the track's.
    SplinePath& other = MakePath({{0, 0, 5}, {0, 10, 5}});
    struct Case {
        const char* what;
        std::function<void()> disturb;
    };
    const std::vector<Case> cases = {
        {"the coin is moved", [&] { follower.GetTransform().SetPosition({7, 7, 7}); }},
        {"the coin is turned", [&] { follower.GetTransform().SetEulerAngles({0, 30, 0}); }},
        {"its parent is moved", [&] { holder.GetTransform().SetPosition({0, 2, 0}); }},
        {"it is given another path", [&] { follower.m_Path = &other; }},
        {"its path gains a point", [&] {
             GameObject::Create("Bend", &track.GetTransform()).GetTransform().SetPosition({10, 10, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        follower.m_Path = &track;
        // Brings the coin back to the same distance after the previous case's disturbance; the
        // holder, however, stays where an earlier case moved it.
        follower.SetAbsolutePosition(4.0f);
        Step(2, 0.02f);
        // The position is read before each look at the stamp, so both stamps are taken after the
        // same kind of access and can be compared.
        CoinPosition();
        const std::uint64_t stamp = follower.GetTransform().GetWorldStamp();
        Step(5, 0.02f);
        CoinPosition();
        EXPECT_EQ(follower.GetTransform().GetWorldStamp(), stamp);

        c.disturb();
        Step(1, 0.02f);
        const SplinePath& path = *follower.m_Path.Get();
        // The expected pose is asked of the path itself, since the last two cases change which
        // path is followed or its shape. The distance must stay 4 throughout.
        EXPECT_LE(glm::length(CoinPosition() - path.EvaluatePosition(4.0f)), 1e-5f);
        const glm::vec3 facing = follower.GetTransform().GetRotation() * glm::vec3(0, 0, 1);
        EXPECT_LE(glm::length(facing - path.EvaluateTangent(4.0f)), 1e-5f);
        EXPECT_EQ(follower.GetAbsolutePosition(), 4.0f);
    }
}

TEST_F(SplineFollowerTest, ChangingToAnotherPathKeepsTheDistance) {
    // The placement run: off the stock path, onto the spiral at its entry point.
    SplinePath& spiral = MakePath(SplineTestPaths::SpiralPoints(30));
    follower.SetAbsolutePosition(7.0f);
    follower.m_Path = &spiral;
    follower.m_EndBehaviour = SplineEndBehaviour::Loop;
    // Set after the path and the behaviour, so the distance is applied to the spiral and not to
    // the straight track.
    follower.SetAbsolutePosition(2.0f);
    EXPECT_LE(glm::length(CoinPosition() - spiral.EvaluatePosition(2.0f)), 1e-5f);
}

TEST_F(SplineFollowerTest, DegenerateOrMissingPathsDoNotCrash) {
    SplinePath& empty = MakePath({});
    follower.m_Path = &empty;
    Ride(SplineEndBehaviour::Loop, 10.0f, 3.0f, 3);
    // A path without points has no length, so every distance comes down to 0. The relative
    // position must be 0 as well, not the NaN that 0 / 0 would give.
    EXPECT_EQ(follower.GetAbsolutePosition(), 0.0f);
    EXPECT_EQ(follower.GetRelativePosition(), 0.0f);

    SplinePath& single = MakePath({{1, 2, 3}});
    follower.m_Path = &single;
    Ride(SplineEndBehaviour::PingPong, -4.0f, 1.0f, 3);
    // With one point there is nowhere to travel, and the coin stands on that point whatever the
    // speed or distance.
    EXPECT_LE(glm::length(CoinPosition() - glm::vec3(1, 2, 3)), 1e-6f);

    // A destroyed path leaves the coin where it stood.
    Platform::Object::Destroy(&single.GetGameObject());
    Step(1, 0.02f);
    // The follower's reference reads as null once the path is destroyed, so the ride below runs
    // with no path at all.
    ASSERT_EQ(follower.m_Path.Get(), nullptr);
    Ride(SplineEndBehaviour::Loop, 10.0f, 3.0f, 3);
    EXPECT_LE(glm::length(CoinPosition() - glm::vec3(1, 2, 3)), 1e-6f);
    EXPECT_TRUE(laps.empty());
}

TEST_F(SplineFollowerTest, ASpeedThatIsNotANumberLeavesTheCoinWhereItIs) {
    // Added to the distance, a NaN or infinite speed would spoil it for good, as wrapping infinity
    // gives NaN. Such steps must leave it at 4.
    Ride(SplineEndBehaviour::Loop, std::numeric_limits<float>::quiet_NaN(), 4.0f, 2);
    EXPECT_FLOAT_EQ(follower.GetAbsolutePosition(), 4.0f);
    Ride(SplineEndBehaviour::Loop, std::numeric_limits<float>::infinity(), 4.0f, 2);
    EXPECT_FLOAT_EQ(follower.GetAbsolutePosition(), 4.0f);
    EXPECT_TRUE(laps.empty());
}
