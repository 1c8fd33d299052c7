/*
 * Runs small coroutines on a host component and steps the engine to pin down when each one
 * resumes, what ends it and when its frame is destroyed. Mark notes the frame number of a resume
 * in resumedAt, FrameGuard counts live frames, and the fixture's log holds what the engine
 * reports. The lambdas are kept in local variables because a coroutine reaches its captures
 * through the lambda object, which must still exist when it resumes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "support/EngineFixture.h"

using Platform::GameObject;
using Platform::Routine;

namespace {

class Host : public Platform::Component {};

// Counts how many of its frames are alive, to prove frames are destroyed.
struct FrameGuard {
    // The guard keeps a reference, so the counter has to outlive the frame: destroying the frame
    // writes to it.
    explicit FrameGuard(int& alive) : m_Alive(alive) { ++m_Alive; }
    ~FrameGuard() { --m_Alive; }
    int& m_Alive;
};

class RoutineTest : public TestSupport::EngineTest {
protected:
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::int64_t> resumedAt;

    void Mark() { resumedAt.push_back(engine.GetClock().frameCount); }
};

}  // namespace

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndNextFrameWaitsOneFrame) {
    auto routine = [this]() -> Routine {
        Mark();
        co_await Platform::NextFrame();
        Mark();
        co_await Platform::NextFrame();
        Mark();
    };
    host.StartRoutine(routine());
    // StartRoutine runs the body up to its first wait before it returns, so mark 0 is there
    // without a step. Two steps bring the other marks and the third finds nothing left to run.
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{0}));
    Step(3);
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineTest, SecondsCountScaledTimeToTheExactFrame) {
    auto routine = [this]() -> Routine {
        for (;;) {
            // A new wait starts in the very frame the last one ended, so no frame is lost between
            // them: 2 s at 60 fps is 120 frames, which gives 120, 240 and 360.
            co_await Platform::Seconds(2.0f);
            Mark();
        }
    };
    host.StartRoutine(routine());
    Step(360);  // six seconds at 60 fps
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{120, 240, 360}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
    auto routine = [this]() -> Routine {
        co_await Platform::Seconds(0.0f);
        Mark();
    };
    Step(5);
    host.StartRoutine(routine());
    // A zero wait that went straight on would already have left a mark for frame 5 here.
    EXPECT_TRUE(resumedAt.empty());
    Step();
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{6}));
}

TEST_F(RoutineTest, PausedTimeHoldsScaledWaitsButNotRealtimeOnes) {
    auto scaled = [this]() -> Routine {
        co_await Platform::Seconds(1.0f);
        Mark();
    };
    bool realtimeDone = false;
    auto realtime = [&]() -> Routine {
        co_await Platform::RealtimeSeconds(1.0f);
        realtimeDone = true;
    };
    // At scale 0 the sixty steps add no scaled time, while one second of real time still passes.
    Platform::Time::SetTimeScale(0.0f);
    host.StartRoutine(scaled());
    host.StartRoutine(realtime());
    Step(60);
    EXPECT_TRUE(realtimeDone);
    EXPECT_TRUE(resumedAt.empty());
    Platform::Time::SetTimeScale(1.0f);
    // The scaled wait gained nothing during the pause, so it needs its full second of 60 frames
    // from here.
    Step(60);
    EXPECT_EQ(resumedAt.size(), 1u);
}

TEST_F(RoutineTest, NextFixedStepResumesAfterThePhysicsStep) {
    std::vector<std::string> order;
    engine.SetPhysicsStep([&](float) { order.push_back("physics"); });
    auto routine = [&]() -> Routine {
        co_await Platform::NextFixedStep();
        order.push_back("routine");
    };
    host.StartRoutine(routine());
    // One frame of 0.01 s is too short for a fixed step; the second brings the sum to 0.02 s,
    // which is enough for one.
    Step(1, 0.01f);  // no fixed step yet
    EXPECT_TRUE(order.empty());
    Step(1, 0.01f);
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "routine"}));
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
    std::vector<std::string> order;
    auto inner = [&]() -> Routine {
        order.push_back("inner start");
        co_await Platform::NextFrame();
        order.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        order.push_back("outer start");
        co_await inner();
        order.push_back("outer end");
    };
    host.StartRoutine(outer());
    // The inner routine starts inside the outer one's first run, without waiting for a frame.
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start"}));
    // One step is enough for both: the outer routine goes on in the same frame in which the inner
    // one ends.
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, AnAsynchronousOperationIsAwaitedUntilDone) {
    auto operation = std::make_shared<Platform::AsyncOperation>();
    auto routine = [&, operation]() -> Routine {
        co_await operation;
        Mark();
    };
    host.StartRoutine(routine());
    Step(3);
    EXPECT_TRUE(resumedAt.empty());
    // Completing the operation does not resume the routine by itself. That happens in the next
    // step, which is frame 4 after the three above.
    operation->Complete();
    Step();
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{4}));
}

TEST_F(RoutineTest, AnExceptionIsLoggedWithTheRoutineNameAndEndsOnlyThatRoutine) {
    auto failing = []() -> Routine {
        co_await Platform::NextFrame();
        throw std::runtime_error("coin list is empty");
    };
    // The exception leaves the inner routine through the co_await of the outer one, so it is
    // logged once, under the name that the outer one was started with.
    auto nestedFailing = [&]() -> Routine { co_await failing(); };
    auto healthy = [this]() -> Routine {
        for (;;) {
            co_await Platform::NextFrame();
            Mark();
        }
    };
    host.StartRoutine(nestedFailing(), "IECheckCoin");
    host.StartRoutine(healthy());
    Step(3);
    ASSERT_EQ(log.Count(Platform::LogType::Exception), 1);
    const auto& line = log.Lines().front();
    EXPECT_EQ(line.condition, "coin list is empty");
    EXPECT_NE(line.stackTrace.find("IECheckCoin"), std::string::npos);
    // The healthy routine marks once in each of the three steps, including the one in which the
    // other fails.
    EXPECT_EQ(resumedAt.size(), 3u);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItsRoutinesForGood) {
    int alive = 0;
    auto routine = [&]() -> Routine {
        FrameGuard guard(alive);
        for (;;) {
            co_await Platform::NextFrame();
            Mark();
        }
    };
    host.StartRoutine(routine());
    Step(2);
    host.GetGameObject().SetActive(false);
    // No step lies between the deactivation and this check, so the frame has to be destroyed
    // within SetActive itself.
    EXPECT_EQ(alive, 0) << "the coroutine frame is destroyed with the routine";
    host.GetGameObject().SetActive(true);
    Step(2);
    // The two marks from before the deactivation are all there are: activating the host again does
    // not bring the routine back.
    EXPECT_EQ(resumedAt.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutines) {
    int alive = 0;
    auto inner = [&]() -> Routine {
        FrameGuard guard(alive);
        co_await Platform::Seconds(100.0f);
    };
    auto outer = [&]() -> Routine {
        FrameGuard guard(alive);
        co_await inner();
    };
    host.StartRoutine(outer());
    // The outer routine is suspended in its co_await while the inner one waits, so both guards are
    // alive.
    EXPECT_EQ(alive, 2);
    Platform::Object::Destroy(&host.GetGameObject());
    Step();
    EXPECT_EQ(alive, 0) << "nested frames go with the outer one";
}

TEST_F(RoutineTest, StopRoutineEndsOnlyTheNamedRoutine) {
    int first = 0;
    int second = 0;
    auto counting = [](int& counter) -> Routine {
        for (;;) {
            ++counter;
            co_await Platform::NextFrame();
        }
    };
    auto handle = host.StartRoutine(counting(first));
    host.StartRoutine(counting(second));
    Step();
    host.StopRoutine(handle);
    Step(3);
    // Each counter rises once at the start and once per step: the first gets 1 + 1 before it is
    // stopped, the second 1 + 1 + 3.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 5);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnHostEndsAtItsNextWait) {
    bool afterDeactivation = false;
    bool resumedLater = false;
    auto routine = [&]() -> Routine {
        // The routine is running while its host goes inactive, so its frame cannot be destroyed
        // yet. The body carries on to the co_await and is never resumed from there.
        host.GetGameObject().SetActive(false);
        afterDeactivation = true;
        co_await Platform::NextFrame();
        resumedLater = true;
    };
    host.StartRoutine(routine());
    Step(2);
    EXPECT_TRUE(afterDeactivation);
    EXPECT_FALSE(resumedLater);
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}

// A Routine that is dropped before StartRoutine takes it must not leave a guard counted.
TEST_F(RoutineTest, ARoutineNeverStartedDestroysItsFrame) {
    int alive = 0;
    auto routine = [&]() -> Routine {
        FrameGuard guard(alive);
        co_await Platform::NextFrame();
    };
    { Routine unused = routine(); }
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, AnInactiveHostCannotStartARoutine) {
    host.GetGameObject().SetActive(false);
    auto routine = [this]() -> Routine {
        Mark();
        co_return;
    };
    // The refusal shows in the handle, which tests false, and in a log line with the routine's
    // name. The body does not even run its first step.
    EXPECT_FALSE(host.StartRoutine(routine(), "IESave"));
    EXPECT_TRUE(resumedAt.empty());
    EXPECT_TRUE(log.Contains("IESave"));
}
