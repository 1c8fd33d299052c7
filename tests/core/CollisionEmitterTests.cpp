/*
 * Sends physics contacts to an object with a CollisionEmitter and checks which subscribers hear
 * them. Contacts stands in for the physics step by delivering a contact to the object, and the
 * emitter passes it on to the callback list of that kind. The first part checks for each kind that
 * nothing leaks into another list; the rest covers the list itself: order, removal by token, and
 * removal while a contact is being delivered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CollisionEmitter.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Contacts.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::CollisionEmitter;
using Platform::Contacts;
using Platform::GameObject;

class CollisionEmitterTest : public TestSupport::EngineTest {
protected:
    // Fires one contact of every kind at the emitter.
    void FireAll() {
        Contacts::CollisionEnter(emitterObject, collision);
        Contacts::TriggerEnter(emitterObject, other);
        Contacts::TriggerEnter2D(emitterObject, other2D);
        Contacts::CollisionExit(emitterObject, collision);
        Contacts::TriggerExit(emitterObject, other);
        Contacts::CollisionStay(emitterObject, collision);
        Contacts::TriggerStay(emitterObject, other);
    }

    // Subscribes a recorder to the list named `kind`; it checks that it gets the contact's own
    // information and the emitter's object.
    void Record(const std::string& kind) {
        // Building the map subscribes nothing; just the entry picked below is run, so one list
        // gets a recorder. The lambdas capture by reference, which holds because they are used
        // before Record returns.
        const std::map<std::string, std::function<void()>> lists{
            {"CollisionEnter", [&] { Note(emitter.onCollisionEnter, kind, &collision); }},
            {"TriggerEnter", [&] { Note(emitter.onTriggerEnter, kind, &other); }},
            {"TriggerEnter2D", [&] { Note(emitter.onTriggerEnter2D, kind, &other2D); }},
            {"CollisionExit", [&] { Note(emitter.onCollisionExit, kind, &collision); }},
            {"TriggerExit", [&] { Note(emitter.onTriggerExit, kind, &other); }},
            {"CollisionStay", [&] { Note(emitter.onCollisionStay, kind, &collision); }},
            {"TriggerStay", [&] { Note(emitter.onTriggerStay, kind, &other); }},
        };
        // at() throws for a name that is not in the map, so a misspelt parameter fails the test
        // and does not pass as a silent list.
        lists.at(kind)();
    }

    // A template because the lists carry different types of contact information. The expected
    // address is a void pointer, so one signature serves them all.
    template <class Info>
    void Note(Korvel::Core::ContactCallbackList<Info>& list, const std::string& kind, const void* expected) {
        // The name and the address are captured by value, since the callback runs long after Note
        // has returned. Comparing addresses shows that the subscriber gets the contact's own
        // object and not a copy.
        list.Add([this, kind, expected](Info info, GameObject& emitted) {
            heard.push_back(kind);
            EXPECT_EQ(static_cast<const void*>(&info), expected) << kind;
            EXPECT_EQ(&emitted, &emitterObject) << kind;
        });
    }

    GameObject& emitterObject = GameObject::Create("Needle");
    CollisionEmitter& emitter = emitterObject.AddComponent<CollisionEmitter>();
    Platform::Collider& other = GameObject::Create("Gate").AddComponent<Platform::Collider>();
    Platform::Collider2D& other2D = GameObject::Create("Segment").AddComponent<Platform::Collider2D>();
    // Refers to the collider above, so it must be declared after it.
    Platform::Collision collision{&other, &other.GetGameObject(), {}, {}};
    std::vector<std::string> heard;
};

class CollisionEmitterKindTest : public CollisionEmitterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CollisionEmitterKindTest, EachContactReachesOnlyItsOwnList) {
    Record(GetParam());
    FireAll();
    // All seven kinds were fired, so a contact that reached the wrong list would show up as a
    // further entry.
    EXPECT_EQ(heard, (std::vector<std::string>{GetParam()}));
}

INSTANTIATE_TEST_SUITE_P(SevenKinds, CollisionEmitterKindTest,
                         ::testing::Values("CollisionEnter", "TriggerEnter", "TriggerEnter2D", "CollisionExit",
                                           "TriggerExit", "CollisionStay", "TriggerStay"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(CollisionEmitterTest, CallbacksRunInSubscriptionOrder) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the loop variable is gone by the time the
        // contact fires.
        emitter.onTriggerEnter2D.Add([&order, i](Platform::Collider2D&, GameObject&) { order.push_back(i); });
    }
    Contacts::TriggerEnter2D(emitterObject, other2D);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(CollisionEmitterTest, ARemovedCallbackIsNotCalledAndAnUnknownTokenChangesNothing) {
    int calls = 0;
    const auto token = emitter.onTriggerEnter.Add([&](Platform::Collider&, GameObject&) { ++calls; });
    // No callback was given this token, so the removal must leave the real subscription in place
    // for the next contact.
    emitter.onTriggerEnter.Remove(token + 100);
    Contacts::TriggerEnter(emitterObject, other);
    emitter.onTriggerEnter.Remove(token);
    Contacts::TriggerEnter(emitterObject, other);
    // The callback hears the first contact, is removed, and misses the second.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(emitter.onTriggerEnter.GetCount(), 0u);
}

TEST_F(CollisionEmitterTest, AHandlerMayUnsubscribeAnotherDuringTheCall) {
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in by the
    // second Add. The handler reads it when the contact fires, by which time it holds the real
    // token.
    Korvel::Core::ContactCallbackList<Platform::Collider2D&>::Token second = 0;
    emitter.onTriggerEnter2D.Add([&](Platform::Collider2D&, GameObject&) {
        calls.push_back("first");
        emitter.onTriggerEnter2D.Remove(second);
    });
    second = emitter.onTriggerEnter2D.Add([&](Platform::Collider2D&, GameObject&) { calls.push_back("second"); });

    Contacts::TriggerEnter2D(emitterObject, other2D);
    // A removal during delivery counts from the next contact on: the second handler still runs in
    // this one, although the first has just removed it. In the next contact the first handler runs
    // alone, and its repeated removal of the same token does nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Contacts::TriggerEnter2D(emitterObject, other2D);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(CollisionEmitterTest, AHandlerMayRemoveItselfDuringTheCall) {
    int calls = 0;
    // The handler needs its own token, which exists only once Add has returned, so the variable
    // comes first and is captured by reference.
    Korvel::Core::ContactCallbackList<Platform::Collider&>::Token self = 0;
    self = emitter.onTriggerStay.Add([&](Platform::Collider&, GameObject&) {
        ++calls;
        emitter.onTriggerStay.Remove(self);
    });
    Contacts::TriggerStay(emitterObject, other);
    Contacts::TriggerStay(emitterObject, other);
    EXPECT_EQ(calls, 1);
}

}  // namespace
