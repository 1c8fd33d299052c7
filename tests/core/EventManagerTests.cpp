/*
 * Pins down the contract of the event bus: the order of calls, duplicate subscriptions, changes
 * made during a trigger, and behaviour when the bus or a listener is gone. The main fixture
 * creates one bus, and its listeners write their labels to a shared journal, which the tests
 * compare with the expected order. Each event name maps to a chain of listeners in the bus's
 * dictionary. The static functions reach the bus through its registered instance, so destroying
 * the bus object changes what they do. A second fixture starts without a bus, to test creation
 * order inside a scene.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::EventListener;
using Korvel::Core::EventManager;
using Korvel::Core::EventParams;
using Platform::GameObject;

// A subscriber that writes "<label>" to a shared journal each time it hears an event; its
// optional action runs inside the call (to subscribe, unsubscribe or trigger from a listener).
class Listener : public Platform::Component {
public:
    Listener(std::vector<std::string>& journal, std::string label) : m_Journal(journal), m_Label(std::move(label)) {}

    void OnEvent(const EventParams& params) {
        // Written before the action runs, so a nested trigger's labels appear after this one.
        m_Journal.push_back(m_Label);
        if (const auto level = params.find("levelindex"); level != params.end()) {
            // The parameter must hold an int exactly; any_cast throws std::bad_any_cast for
            // another type, even another integer type.
            m_Levels.push_back(std::any_cast<int>(level->second));
        }
        if (m_Action) {
            m_Action();
        }
    }
    // A second operation on the same object, with its own journal text, so that tests can tell
    // which of the two was called or removed.
    void OnOther(const EventParams&) { m_Journal.push_back(m_Label + ".other"); }

    std::function<void()> m_Action;
    std::vector<int> m_Levels;

private:
    std::vector<std::string>& m_Journal;
    std::string m_Label;
};

// The bus is built with the fixture, so it is registered before a test body runs. Tests that
// destroy it must not use the bus reference after the following Step.
class EventManagerTest : public TestSupport::EngineTest {
protected:
    Listener& AddListener(const std::string& label) {
        return GameObject::Create(label).AddComponent<Listener>(journal, label);
    }
    // Object and member function together identify the subscription, so Unlisten has to pass the
    // same pair to find it.
    static void Listen(const char* name, Listener& listener) {
        EventManager::StartListening(name, &listener, &Listener::OnEvent);
    }
    static void Unlisten(const char* name, Listener& listener) {
        EventManager::StopListening(name, &listener, &Listener::OnEvent);
    }
    std::vector<std::string> Trigger(const char* name, EventParams params = {}) {
        // Each result covers one trigger only. Actions that trigger from inside a listener call
        // the bus directly, because going through this helper would wipe the labels of the outer
        // trigger.
        journal.clear();
        EventManager::TriggerEvent(name, params);
        return journal;
    }

    std::vector<std::string> journal;
    EventManager& bus = GameObject::Create("EventManager").AddComponent<EventManager>();
};

using Journal = std::vector<std::string>;

TEST_F(EventManagerTest, TheBusRegistersWithItsDictionaryReady) {
    EXPECT_EQ(EventManager::Instance(), &bus);
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(bus.EventDictionary.has_value());
    EXPECT_TRUE(bus.EventDictionary->empty());
}

// A repeated Init must not replace the dictionary, or the subscription made before it would be
// lost.
TEST_F(EventManagerTest, InitKeepsAnExistingDictionary) {
    Listen("PlayStart", AddListener("screen"));
    bus.Init();
    EXPECT_EQ(bus.EventDictionary->at("PlayStart").size(), 1u);
}

TEST_F(EventManagerTest, ListenersAreCalledInChainOrderWithTheParams) {
    Listener& first = AddListener("first");
    Listener& second = AddListener("second");
    Listen("LevelSetupStart", first);
    Listen("LevelSetupStart", second);
    Listen("PlayStart", first);

    EXPECT_EQ(Trigger("LevelSetupStart", {{"levelindex", 4}}), (Journal{"first", "second"}));
    EXPECT_EQ(first.m_Levels, (std::vector<int>{4}));
    EXPECT_EQ(second.m_Levels, (std::vector<int>{4}));
}

// Subscriptions are not merged: two starts give two entries, and one stop takes away one of them.
TEST_F(EventManagerTest, ATwiceSubscribedListenerIsCalledTwiceThenOnceAfterOneStop) {
    Listener& screen = AddListener("screen");
    Listen("PlayStart", screen);
    Listen("PlayStart", screen);
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"screen", "screen"}));
    Unlisten("PlayStart", screen);
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"screen"}));
}

// The chain a, b, a becomes a, b. Removing the first match instead would leave b, a, so the order
// in the journal tells the two apart.
TEST_F(EventManagerTest, StopListeningRemovesTheLastOccurrence) {
    Listener& a = AddListener("a");
    Listener& b = AddListener("b");
    Listen("PlayEnd", a);
    Listen("PlayEnd", b);
    Listen("PlayEnd", a);
    Unlisten("PlayEnd", a);
    EXPECT_EQ(Trigger("PlayEnd"), (Journal{"a", "b"}));
}

TEST_F(EventManagerTest, ListenersAreEqualOnlyForTheSameOperationOnTheSameObject) {
    Listener& a = AddListener("a");
    Listener& b = AddListener("b");
    Listen("PlayStart", a);
    EventManager::StartListening("PlayStart", &a, &Listener::OnOther);
    // The bus holds no entry for b, so this stop matches nothing, although the operation is the
    // same as in a's entry.
    EventManager::StopListening("PlayStart", &b, &Listener::OnEvent);  // another object
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a", "a.other"}));
    EventManager::StopListening("PlayStart", &a, &Listener::OnOther);  // another operation
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a"}));
}

// A trigger works on the chain as it stood when it began. Removing b while a runs therefore takes
// effect only from the second trigger on.
TEST_F(EventManagerTest, AListenerUnsubscribedDuringATriggerIsStillCalledInThatTrigger) {
    Listener& a = AddListener("a");
    Listener& b = AddListener("b");
    a.m_Action = [&] { Unlisten("PlayStart", b); };
    Listen("PlayStart", a);
    Listen("PlayStart", b);
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a", "b"}));
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a"}));
}

TEST_F(EventManagerTest, AListenerSubscribedDuringATriggerHearsOnlyLaterTriggers) {
    Listener& a = AddListener("a");
    Listener& late = AddListener("late");
    a.m_Action = [&] {
        Listen("PlayStart", late);
        // Makes the action run once; otherwise the second trigger would subscribe late a second
        // time.
        a.m_Action = nullptr;
    };
    Listen("PlayStart", a);
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a"}));
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"a", "late"}));
}

// Triggers are not queued. The inner event is finished before the outer chain moves on, so inner
// stands between outer and after.
TEST_F(EventManagerTest, ANestedTriggerRunsToItsEndInsideTheFirst) {
    Listener& outer = AddListener("outer");
    Listener& inner = AddListener("inner");
    Listener& after = AddListener("after");
    outer.m_Action = [&] { EventManager::TriggerEvent("LevelCompleteStart", {}); };
    Listen("PlayEnd", outer);
    Listen("PlayEnd", after);
    Listen("LevelCompleteStart", inner);
    EXPECT_EQ(Trigger("PlayEnd"), (Journal{"outer", "inner", "after"}));
}

// Removing the last listener leaves the name in the dictionary with an empty chain, which a
// trigger must accept without logging.
TEST_F(EventManagerTest, AnEmptiedChainStaysAndTriggersNothing) {
    Listener& screen = AddListener("screen");
    Listen("LevelFailStart", screen);
    Unlisten("LevelFailStart", screen);
    ASSERT_TRUE(bus.EventDictionary->contains("LevelFailStart"));
    EXPECT_TRUE(bus.EventDictionary->at("LevelFailStart").empty());
    EXPECT_TRUE(Trigger("LevelFailStart").empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Neither triggering nor stopping an unknown name may create an entry for it. Stopping an
// operation that was not subscribed leaves the existing one in place.
TEST_F(EventManagerTest, UnknownNamesAndListenersChangeNothingAndReportNothing) {
    Listener& screen = AddListener("screen");
    EXPECT_TRUE(Trigger("NobodyListens").empty());
    Unlisten("NobodyListens", screen);
    Listen("PlayStart", screen);
    EventManager::StopListening("PlayStart", &screen, &Listener::OnOther);
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"screen"}));
    EXPECT_FALSE(bus.EventDictionary->contains("NobodyListens"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, StopListeningAfterTheBusIsGoneReturnsQuietly) {
    Listener& screen = AddListener("screen");
    Listen("PlayStart", screen);
    Platform::Object::Destroy(&bus.GetGameObject());
    // Destroy takes effect with the step, after which Instance returns null.
    Step();
    ASSERT_EQ(EventManager::Instance(), nullptr);
    // Stopping without a bus is silent, unlike starting or triggering, so listeners can
    // unsubscribe after the bus has already been destroyed.
    Unlisten("PlayStart", screen);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, SubscribingOrTriggeringWithoutABusIsAnErrorNotACrash) {
    Platform::Object::Destroy(&bus.GetGameObject());
    Step();
    Listen("PlayStart", AddListener("screen"));
    EXPECT_TRUE(Trigger("PlayStart").empty());
    // One error from Listen and one from Trigger: each reports the missing bus and returns.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("[EventManager]"));
}

// The subscription of a destroyed object is still in the chain. The trigger notices this, warns
// once and goes on to the next listener, instead of calling into the dead object.
TEST_F(EventManagerTest, AListenerWhoseObjectWasDestroyedIsSkippedWithAWarning) {
    Listener& gone = AddListener("gone");
    Listener& kept = AddListener("kept");
    Listen("PlayStart", gone);
    Listen("PlayStart", kept);
    Platform::Object::Destroy(&gone.GetGameObject());
    Step();
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"kept"}));
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
}

// Here the caller supplies the identity. The first stop passes the same lambda with another
// address and removes nothing; the second passes a different lambda with the right address and
// removes the entry, so the callable plays no part in the comparison.
TEST_F(EventManagerTest, ExplicitIdentitiesCompareByTheirAddress) {
    int owner = 0;
    int otherOwner = 0;
    auto record = [this](const EventParams&) { journal.push_back("lambda"); };
    EventManager::StartListening("PlayStart", EventListener(&owner, record));
    EventManager::StopListening("PlayStart", EventListener(&otherOwner, record));
    EXPECT_EQ(Trigger("PlayStart"), (Journal{"lambda"}));
    EventManager::StopListening("PlayStart", EventListener(&owner, [](const EventParams&) {}));
    EXPECT_TRUE(Trigger("PlayStart").empty());
}

// A subscriber whose OnEnable runs before the bus's own creation hook (it comes first in the
// scene) still finds the bus and keeps its subscription.
class EarlySubscriber : public Platform::Component {
public:
    explicit EarlySubscriber(int& heard) : m_Heard(heard) {}
    void OnEnable() override { EventManager::StartListening("PlayStart", this, &EarlySubscriber::OnPlayStart); }
    void OnPlayStart(const EventParams&) { ++m_Heard; }

private:
    int& m_Heard;
};

// Has no bus of its own: one made by the fixture would already be registered and hide the order
// problem this test is about.
class EventManagerSceneTest : public TestSupport::EngineTest {};

TEST_F(EventManagerSceneTest, ASubscriberAheadOfTheBusInItsSceneIsKept) {
    int heard = 0;
    engine.GetSceneManager().Register("UIScene", [&](Platform::Scene&) {
        // Created first on purpose, so that the subscription happens while the bus object does not
        // yet exist in the scene being built.
        GameObject::Create("GameScreen").AddComponent<EarlySubscriber>(heard);
        GameObject::Create("EventManager").AddComponent<EventManager>();
    });
    engine.GetSceneManager().LoadScene("UIScene");
    EventManager::TriggerEvent("PlayStart", {});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
