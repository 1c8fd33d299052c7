#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "platform/log/LogType.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

// Handlers that change the world while the contacts of a step are being delivered.
class ContactHandlerTest : public PhysicsTest::PhysicsSceneTest {
protected:
    // Three thin gates in a row; made before any coin, so each hears its enters first.
    GameObject& first = MakeGate("Gate1", glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
    GameObject& middle = MakeGate("Gate2", glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
    GameObject& last = MakeGate("Gate3", glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.1f, 2.0f, 2.0f));
};

// A coin that passes three gates within one step, and a first gate that collects it on its enter.
struct Collection {
    const char* name;
    std::function<void(GameObject& coin)> collect;
    Strings laterGatesHear;
};

void PrintTo(const Collection& collection, std::ostream* out) {
    *out << collection.name;
}

class CollectionTest : public ContactHandlerTest, public ::testing::WithParamInterface<Collection> {};

TEST_P(CollectionTest, ACoinCollectedOnItsFirstEnterMakesNoFurtherPassesThanItsCollectionAllows) {
    GameObject& coin = MakeBall("Coin", glm::vec3(-3.0f, 0.0f, 0.0f), 0.25f);
    Step(1, kFixedDt);
    Recorder(first).react = [&](const std::string& hook) {
        if (hook == "TriggerEnter") {
            GetParam().collect(coin);
        }
    };
    coin.GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    Step(4, kFixedDt);
    EXPECT_EQ(Recorder(first).events, (Strings{"TriggerEnter Coin", "TriggerExit Coin"}));
    EXPECT_EQ(Recorder(middle).events, GetParam().laterGatesHear);
    EXPECT_EQ(Recorder(last).events, GetParam().laterGatesHear);
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Collections, CollectionTest,
    ::testing::Values(
        // Taken out of the world at once: the passes still to come in that step are not made.
        Collection{"Deactivated", [](GameObject& coin) { coin.SetActive(false); }, Strings{}},
        // Destroyed at the end of the frame: it still stands in the world for the rest of the step.
        Collection{"Destroyed", [](GameObject& coin) { Platform::Object::Destroy(&coin); },
                   Strings{"TriggerEnter Coin", "TriggerExit Coin"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactHandlerTest, AnExitHandlerThatTakesAnotherColliderAwayLeavesTheOtherExitsWhole) {
    // A ball inside all three gates at once, and two more that touch only the middle one (at its
    // corners, clear of the ball), so that the middle gate leaving has more contacts to end than
    // the ball has left.
    GameObject& ball = MakeBall("Ball", glm::vec3(0.0f), 1.2f);
    GameObject& upper = MakeBall("Upper", glm::vec3(0.0f, 0.95f, 0.95f), 0.1f);
    GameObject& lower = MakeBall("Lower", glm::vec3(0.0f, -0.95f, 0.95f), 0.1f);
    Step(1, kFixedDt);
    ASSERT_EQ(Recorder(ball).events.size(), 3u);
    ASSERT_EQ(Recorder(middle).events.size(), 3u);
    Recorder(first).react = [&](const std::string& hook) {
        if (hook == "TriggerExit") {
            middle.GetComponent<Platform::BoxCollider>()->SetEnabled(false);
        }
    };
    ball.GetComponent<Platform::SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(Recorder(first).Count("TriggerExit Ball"), 1);
    EXPECT_EQ(Recorder(middle).Count("TriggerExit Ball"), 0);  // it left first: the ball hears it leave
    EXPECT_EQ(Recorder(last).Count("TriggerExit Ball"), 1);
    EXPECT_EQ(Recorder(ball).events.back(), "TriggerExit Gate2");
    for (GameObject* other : {&ball, &upper, &lower}) {
        EXPECT_EQ(Recorder(*other).Count("TriggerExit Gate2"), 1) << other->GetName();
    }
    Step(2, kFixedDt);
    EXPECT_EQ(Recorder(first).events.back(), "TriggerExit Ball");
    EXPECT_EQ(Recorder(last).events.back(), "TriggerExit Ball");
}

}  // namespace
