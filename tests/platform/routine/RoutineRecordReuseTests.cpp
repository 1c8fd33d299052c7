#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/routine/AsyncOperation.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "support/EngineFixture.h"

using Platform::GameObject;
using Platform::Routine;

namespace {

class Host : public Platform::Component {};

// The scheduler hands an ended routine's record to the next routine it starts: nothing of the
// old routine may carry over to the new one.
class RoutineRecordReuseTest : public TestSupport::EngineTest {
protected:
    Routine Marking(std::string name) {
        for (;;) {
            order.push_back(name);
            co_await Platform::NextFrame();
        }
    }
    Routine Once() { co_return; }

    Host& host = GameObject::Create("Host").AddComponent<Host>();
    std::vector<std::string> order;
};

}  // namespace

TEST_F(RoutineRecordReuseTest, TheHandleOfAnEndedRoutineNeverStopsItsRecordsNextRoutine) {
    const auto ended = host.StartRoutine(Once());
    Step();
    const auto reusing = host.StartRoutine(Marking("next"));
    EXPECT_NE(reusing, ended);
    host.StopRoutine(ended);
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"next", "next", "next"}));
}

TEST_F(RoutineRecordReuseTest, RoutinesResumeInStartOrderWhenOthersEndBetweenThem) {
    host.StartRoutine(Marking("a"));
    const auto b = host.StartRoutine(Marking("b"));
    host.StartRoutine(Marking("c"));
    Step();
    host.StopRoutine(b);
    host.StartRoutine(Marking("d"));
    order.clear();
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d", "a", "c", "d"}));
}

TEST_F(RoutineRecordReuseTest, AnEndedRoutineLetsGoOfTheOperationItWaitedFor) {
    auto operation = std::make_shared<Platform::AsyncOperation>();
    const std::weak_ptr<Platform::AsyncOperation> watched = operation;
    auto waiting = [](std::shared_ptr<Platform::AsyncOperation> awaited) -> Routine { co_await std::move(awaited); };
    const auto handle = host.StartRoutine(waiting(std::move(operation)));
    Step();
    host.StopRoutine(handle);
    Step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(RoutineRecordReuseTest, ARecordIsReusedOnlyOnceItsRoutineHasEndedForGood) {
    // The first routine stops itself and starts another in the same step; both records are live
    // in that pass, so the new routine must not be handed the one still finishing.
    bool secondRan = false;
    Platform::RoutineHandle self;
    auto second = [&]() -> Routine {
        co_await Platform::NextFrame();
        secondRan = true;
    };
    auto first = [&]() -> Routine {
        co_await Platform::NextFrame();
        host.StopRoutine(self);
        host.StartRoutine(second());
        order.push_back("first went on");
        co_await Platform::NextFrame();
        order.push_back("first resumed");
    };
    self = host.StartRoutine(first());
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first went on"}));
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), 0u);
}
