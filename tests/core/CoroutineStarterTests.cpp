/*
 * Checks that a routine started through CoroutineStarter lives on a host object and that the host
 * goes away with it. Start creates the host itself, while RunCoroutine uses the object its
 * component sits on. Both tests run the same two-frame routine, which records the frame number
 * each time it resumes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CoroutineStarter.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Find.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::CoroutineStarter;
using Platform::Routine;

class CoroutineStarterTest : public TestSupport::EngineTest {
protected:
    // Two waits make three records. The first part runs as soon as the routine is started, so a
    // start on frame 0 gives 0, 1 and 2.
    Routine TwoFrames() {
        steps.push_back(engine.GetClock().frameCount);
        co_await Platform::NextFrame();
        steps.push_back(engine.GetClock().frameCount);
        co_await Platform::NextFrame();
        steps.push_back(engine.GetClock().frameCount);
    }

    std::vector<std::int64_t> steps;
};

TEST_F(CoroutineStarterTest, StartHostsTheRoutineOnANewObjectThatGoesWhenItEnds) {
    CoroutineStarter::Start(TwoFrames(), "Intro");
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0}));  // the first step runs at once
    // The host is named after the text given to Start, with "_routine" added.
    Platform::GameObject* host = Platform::Find::ByName("Intro_routine");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<CoroutineStarter>(), nullptr);

    Step();
    EXPECT_NE(Platform::Find::ByName("Intro_routine"), nullptr);
    // The second step runs the last part of the routine, and the host is gone by the end of that
    // same step.
    Step();
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(Platform::Find::ByName("Intro_routine"), nullptr);
}

TEST_F(CoroutineStarterTest, RunCoroutineDestroysItsOwnHostWhenTheRoutineEnds) {
    Platform::GameObject& host = Platform::GameObject::Create("Sequence");
    host.AddComponent<CoroutineStarter>().RunCoroutine(TwoFrames());
    Step(2);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(Platform::Find::ByName("Sequence"), nullptr);
}

TEST_F(CoroutineStarterTest, DeactivatingTheHostEndsTheRoutine) {
    CoroutineStarter::Start(TwoFrames(), "Intro");
    Platform::Find::ByName("Intro_routine")->SetActive(false);
    Step(3);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0}));
    // The count shows that the routine has ended and is not merely paused until its host is active
    // again.
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}

}  // namespace
