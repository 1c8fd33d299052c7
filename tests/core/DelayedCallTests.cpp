/*
 * Checks when a delayed callback fires, which scene holds it while it waits, and what cancels it.
 * The tests schedule through Utilities, advance the engine with Step, and compare the recorded
 * frame numbers with the expected ones. The expected frames imply 60 frames to one unscaled
 * second. While a call waits, a host object with a fixed name stands for it in the active scene,
 * so the tests look that object up to tell whether a call is still pending or has been cleaned up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/Utilities.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::Utilities;

// Must match the name that Utilities gives the host object, since the lookups below find it by
// this text alone.
constexpr const char* kHostName = "Delayed Call_routine";

class DelayedCallTest : public TestSupport::EngineTest {
protected:
    // Records the frame each call fires on.
    std::function<void()> Recorder(std::vector<std::int64_t>& firedAt) {
        // The list is captured by reference, so it has to outlive the pending call; the fixture's
        // own lists do.
        return [this, &firedAt] { firedAt.push_back(engine.GetClock().frameCount); };
    }

    std::vector<std::int64_t> firedA;
    std::vector<std::int64_t> firedB;
};

// Starts a delayed call from its Update on a chosen frame, then destroys its own object.
class Caller : public Platform::Component {
public:
    Caller(std::int64_t onFrame, std::function<void()> call) : m_OnFrame(onFrame), m_Call(std::move(call)) {}
    void Update() override {
        if (Platform::Time::FrameCount() == m_OnFrame) {
            // Scheduled before Destroy, so the call is already pending when its maker goes away.
            Utilities::DelayedCall(0.0f, m_Call);
            Destroy(&GetGameObject());
        }
    }

private:
    std::int64_t m_OnFrame;
    std::function<void()> m_Call;
};

TEST_F(DelayedCallTest, ZeroSecondsFiresOnTheNextFrameNotAtOnce) {
    Utilities::DelayedCall(0.0f, Recorder(firedA));
    EXPECT_TRUE(firedA.empty());
    Step(3);
    EXPECT_EQ(firedA, (std::vector<std::int64_t>{1}));
}

// Scheduled at frame 4 and fired at 5: a delay below zero behaves like zero and does not run the
// callback inside DelayedCall.
TEST_F(DelayedCallTest, ANegativeDelayAlsoWaitsForTheNextFrame) {
    Step(4);
    Utilities::DelayedCall(-2.0f, Recorder(firedA));
    EXPECT_TRUE(firedA.empty());
    Step(2);
    EXPECT_EQ(firedA, (std::vector<std::int64_t>{5}));
}

// The second call starts at frame 30 and needs its own 60 frames, so it lands on 90 without
// shifting the first.
TEST_F(DelayedCallTest, TwoOneSecondCallsFireIndependently) {
    Utilities::DelayedCall(1.0f, Recorder(firedA));
    Step(30);
    Utilities::DelayedCall(1.0f, Recorder(firedB));
    Step(120);
    EXPECT_EQ(firedA, (std::vector<std::int64_t>{60}));
    EXPECT_EQ(firedB, (std::vector<std::int64_t>{90}));
}

// At half speed each frame adds half as much game time, so one second takes 120 frames instead of
// 60.
TEST_F(DelayedCallTest, TheDelayIsScaledGameTime) {
    Platform::Time::SetTimeScale(0.5f);
    Utilities::DelayedCall(1.0f, Recorder(firedA));
    Step(200);
    EXPECT_EQ(firedA, (std::vector<std::int64_t>{120}));
}

TEST_F(DelayedCallTest, EachCallHasAHostInTheActiveSceneUntilItHasFired) {
    engine.GetSceneManager().Register("Level1", [](Platform::Scene&) {});
    Platform::Scene& active = *engine.GetSceneManager().LoadScene("Level1");
    Utilities::DelayedCall(0.5f, Recorder(firedA));
    Utilities::DelayedCall(0.5f, Recorder(firedB));
    Platform::GameObject* host = Platform::Find::ByName(kHostName);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetScene(), &active);
    // Two roots for two calls: hosts share a name but not an object, and ByName returns just one
    // of them.
    EXPECT_EQ(active.GetRootCount(), 2);

    Step(30);
    EXPECT_EQ(firedA.size(), 1u);
    EXPECT_EQ(Platform::Find::ByName(kHostName), nullptr);
    EXPECT_EQ(active.GetRootCount(), 0);
}

TEST_F(DelayedCallTest, TheCallOutlivesTheObjectThatMadeIt) {
    Platform::GameObject::Create("Caller").AddComponent<Caller>(3, Recorder(firedA));
    Step(6);
    EXPECT_EQ(Platform::Find::ByName("Caller"), nullptr);
    EXPECT_EQ(firedA, (std::vector<std::int64_t>{4}));
}

// The scene goes at frame 30, halfway to the due frame 60. The 120 further steps pass that frame,
// and the zero count shows that the routine itself ended, not only its callback.
TEST_F(DelayedCallTest, APendingCallIsDroppedWhenItsSceneUnloads) {
    engine.GetSceneManager().Register("Level1", [](Platform::Scene&) {});
    engine.GetSceneManager().LoadScene("Level1");
    Utilities::DelayedCall(1.0f, Recorder(firedA));
    Step(30);
    engine.GetSceneManager().UnloadSceneAsync("Level1");
    Step(120);
    EXPECT_TRUE(firedA.empty());
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}

// The exception must stay inside the routine: it is logged once, and the host is removed as after
// a successful call.
TEST_F(DelayedCallTest, AFailingCallIsLoggedAndLeavesNoHostBehind) {
    Utilities::DelayedCall(0.0f, [] { throw std::runtime_error("callback failed"); });
    Step(2);
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("callback failed"));
    EXPECT_EQ(Platform::Find::ByName(kHostName), nullptr);
}

}  // namespace
