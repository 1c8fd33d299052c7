#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "PhysicsTestScene.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/ParamName.h"

namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

// A coin moving further in one fixed step than the gate is thick still passes through it: one
// enter and one exit per pass, however many fixed steps each frame holds.
class FastCrossingTest : public PhysicsTest::PhysicsSceneTest, public ::testing::WithParamInterface<float> {
protected:
    GameObject& gate = MakeGate("Gate", glm::vec3(0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
};

TEST_P(FastCrossingTest, AGateThinnerThanOneStepIsEnteredAndExitedOnce) {
    // 5 units a step from x = -2.5: the step ends at 2.5, both ends well outside the gate.
    GameObject& coin = MakeBall("Coin", glm::vec3(-2.5f, 0.0f, 0.0f), 0.25f);
    Move(coin, glm::vec3(5.0f, 0.0f, 0.0f));
    const float frameDt = GetParam();
    Step(static_cast<int>(std::lround(0.2f / frameDt)), frameDt);  // ten fixed steps
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Coin", "TriggerExit Coin"}));
    EXPECT_EQ(Recorder(coin).events, (Strings{"TriggerEnter Gate", "TriggerExit Gate"}));
}

TEST_P(FastCrossingTest, AFastCoinPassingBesideTheGateMeetsNothing) {
    // The gate spans y in [-1, 1]; the coin's edge runs 0.2 above it.
    GameObject& coin = MakeBall("Coin", glm::vec3(-2.5f, 1.45f, 0.0f), 0.25f);
    Move(coin, glm::vec3(5.0f, 0.0f, 0.0f));
    const float frameDt = GetParam();
    Step(static_cast<int>(std::lround(0.2f / frameDt)), frameDt);
    EXPECT_TRUE(Recorder(gate).events.empty());
}

// Named after the frame rate the step stands for ("Fps50").
INSTANTIATE_TEST_SUITE_P(StepsPerFrame, FastCrossingTest, ::testing::Values(1.0f / 50.0f, 1.0f / 15.0f, 1.0f / 240.0f),
                         [](const auto& info) { return "Fps" + std::to_string(static_cast<int>(std::lround(1.0f / info.param))); });

TEST_F(FastCrossingTest, AFastCoinThatStopsInsideEntersOnceStaysAndExitsOnce) {
    GameObject& coin = MakeBall("Coin", glm::vec3(-5.0f, 0.0f, 0.0f), 0.25f);
    Step(1, kFixedDt);
    coin.GetTransform().SetPosition(glm::vec3(0.0f));  // from far before the gate into it
    Step(2, kFixedDt);
    coin.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));  // and out past it
    Step(2, kFixedDt);
    EXPECT_EQ(Recorder(gate).events, (Strings{"TriggerEnter Coin", "TriggerStay Coin", "TriggerExit Coin"}));
}

// A move that ends a hair short of touching is no pass: the move after it, into the trigger, is
// the one enter. Bullet's sweep, left to itself, reports these gaps as touches when the coin
// comes at a round trigger obliquely.
class HairGapTest : public PhysicsTest::PhysicsSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(HairGapTest, AStepEndingAHairBeforeATriggerIsNoPass) {
    GameObject& dome = GameObject::Create("Dome");
    dome.AddComponent<Platform::SphereCollider>().m_IsTrigger = true;  // radius 0.5
    dome.AddComponent<PhysicsTest::ContactRecorder>();
    // The coin (radius 0.25) runs along y = 0.3; it touches the dome with the centres 0.75 apart.
    constexpr float kLane = 0.3f;
    const float gap = GetParam();
    const float shortOfTouching = -std::sqrt((0.75f + gap) * (0.75f + gap) - kLane * kLane);
    GameObject& coin = MakeBall("Coin", glm::vec3(shortOfTouching - 3.0f, kLane, 0.0f), 0.25f);
    Step(1, kFixedDt);
    coin.GetTransform().SetPosition(glm::vec3(shortOfTouching, kLane, 0.0f));
    Step(1, kFixedDt);
    EXPECT_TRUE(Recorder(dome).events.empty());
    coin.GetTransform().SetPosition(glm::vec3(0.0f, kLane, 0.0f));
    Step(1, kFixedDt);
    EXPECT_EQ(Recorder(dome).events, Strings{"TriggerEnter Coin"});
}

INSTANTIATE_TEST_SUITE_P(Gaps, HairGapTest, ::testing::Values(1e-5f, 4e-5f, 7e-5f, 1e-4f, 5e-4f),
                         [](const auto& info) { return TestSupport::ParamName(static_cast<double>(info.param), info.index); });

TEST_F(FastCrossingTest, AColliderThatJustJoinedIsNotSweptFromWhereItWasBefore) {
    GameObject& coin = MakeBall("Coin", glm::vec3(-5.0f, 0.0f, 0.0f), 0.25f);
    coin.SetActive(false);
    Step(1, kFixedDt);
    coin.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));  // a pooled coin handed out elsewhere
    coin.SetActive(true);
    Step(2, kFixedDt);
    EXPECT_TRUE(Recorder(gate).events.empty());
}

// A coin moved in FixedUpdate around a loop of eight gates, as the spline follower carries it.
// Counting the "Coin" enters over four seconds of play gives the same number at every frame
// rate, and that number is the gates its centre passed.
struct LoopRun {
    int fps;
    float radiansPerStep;
};

void PrintTo(const LoopRun& run, std::ostream* out) {
    *out << run.fps << " fps, " << run.radiansPerStep << " rad a step";
}

class GateLoopTest : public PhysicsTest::PhysicsSceneTest, public ::testing::WithParamInterface<LoopRun> {
protected:
    static constexpr int kGates = 8;
    static constexpr float kLoopRadius = 10.0f;
    static constexpr float kGateSpacing = glm::two_pi<float>() / kGates;
    static constexpr float kStartAngle = kGateSpacing / 2.0f;  // midway between two gates

    // Turns its object about the loop's centre by a fixed angle every fixed step.
    class LoopMover : public Platform::Component {
    public:
        void FixedUpdate() override {
            angle += radiansPerStep;
            ++steps;
            GetTransform().SetPosition(kLoopRadius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f));
        }

        float angle = kStartAngle;
        float radiansPerStep = 0.0f;
        int steps = 0;
    };

    GateLoopTest() {
        for (int i = 0; i < kGates; ++i) {
            const float angle = kGateSpacing * static_cast<float>(i);
            GameObject& gate = MakeGate("Gate" + std::to_string(i),
                                        kLoopRadius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f),
                                        glm::vec3(0.1f, 2.0f, 2.0f));
            // The thin side along the track.
            gate.GetTransform().SetEulerAngles(glm::vec3(0.0f, 0.0f, glm::degrees(angle) + 90.0f));
            counters.push_back(&gate.AddComponent<PhysicsTest::CoinGate>());
        }
    }

    int Passes() const {
        int passes = 0;
        for (const PhysicsTest::CoinGate* counter : counters) {
            passes += counter->passes;
        }
        return passes;
    }

    std::vector<PhysicsTest::CoinGate*> counters;
};

TEST_P(GateLoopTest, EveryGatePassIsCountedOnceAtAnyFrameRate) {
    const LoopRun run = GetParam();
    const glm::vec3 start = kLoopRadius * glm::vec3(std::cos(kStartAngle), std::sin(kStartAngle), 0.0f);
    GameObject& coin = MakeBall("Coin", start, 0.25f);
    coin.SetTag("Coin");
    auto& mover = coin.AddComponent<LoopMover>();
    mover.radiansPerStep = run.radiansPerStep;

    Step(4 * run.fps, 1.0f / static_cast<float>(run.fps));

    ASSERT_EQ(mover.steps, 200);  // four seconds of fixed steps whatever the frame rate
    const float travelled = mover.angle - kStartAngle;
    const float gatesPassed = travelled / kGateSpacing + 0.5f;  // the first gate is half a spacing ahead
    // The run must not end with the coin at a gate, where "passed" would be a matter of margins.
    ASSERT_GT(std::abs(gatesPassed - std::round(gatesPassed)), 0.2f);
    EXPECT_EQ(Passes(), static_cast<int>(gatesPassed));
}

INSTANTIATE_TEST_SUITE_P(
    FrameRates, GateLoopTest,
    ::testing::Values(
        // 0.02 radians a step is 0.2 units: the coin is inside each gate for a few steps.
        // 0.33 radians is 3.3 units a step, five times a coin's width and a gate's thickness
        // together: most passes fall between two steps, and some steps end inside a gate.
        LoopRun{15, 0.02f}, LoopRun{30, 0.02f}, LoopRun{60, 0.02f}, LoopRun{240, 0.02f}, LoopRun{15, 0.33f},
        LoopRun{30, 0.33f}, LoopRun{60, 0.33f}, LoopRun{240, 0.33f}),
    [](const auto& info) {
        return std::to_string(info.param.fps) + "fps_" + (info.param.radiansPerStep > 0.1f ? "Fastest" : "Default");
    });

}  // namespace
