/*
 * Checks the list of subscribers that a sale calls: which entry a removal takes, what becomes of a
 * destroyed subscriber, and when changes made during a call take effect. Listeners write
 * "object:id@cost" into one vector held by the fixture, so a single comparison covers who was
 * called, with what and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/PropertyUpgradedCallbacks.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using Korvel::Economy::IncrementalValue;
using Korvel::Economy::PropertyUpgradedCallbacks;

namespace {

// A track-like subscriber that notes every sale it hears.
class UpgradeListener : public Platform::Component {
public:
    explicit UpgradeListener(std::vector<std::string>& heard) : m_Heard(heard) {}
    void OnPropertyUpgraded(const std::string& id, const IncrementalValue& value) {
        m_Heard.push_back(GetGameObject().GetName() + ":" + id + "@" + std::to_string(value.m_Cost));
    }

private:
    std::vector<std::string>& m_Heard;
};

class PropertyUpgradedCallbacksTest : public TestSupport::EngineTest {
protected:
    UpgradeListener& Listener(const char* name) {
        return Platform::GameObject::Create(name).AddComponent<UpgradeListener>(heard);
    }

    std::vector<std::string> heard;
    PropertyUpgradedCallbacks callbacks;
};

TEST_F(PropertyUpgradedCallbacksTest, TheSamePairUnsubscribesOneSubscription) {
    UpgradeListener& track = Listener("Track");
    UpgradeListener& other = Listener("Other");
    callbacks.Add(&track, &UpgradeListener::OnPropertyUpgraded);
    callbacks.Add(&other, &UpgradeListener::OnPropertyUpgraded);
    callbacks.Add(&track, &UpgradeListener::OnPropertyUpgraded);

    // Of Track's two entries the later one goes: had the first gone, the expected list would have
    // Other before Track.
    callbacks.Remove(&track, &UpgradeListener::OnPropertyUpgraded);
    callbacks.Invoke("Income", {120, 2.0f});

    EXPECT_EQ(heard, (std::vector<std::string>{"Track:Income@120", "Other:Income@120"}));
    callbacks.Remove(&track, &UpgradeListener::OnPropertyUpgraded);
    callbacks.Remove(&track, &UpgradeListener::OnPropertyUpgraded);  // no longer there: nothing happens
    EXPECT_EQ(callbacks.GetCount(), 1u);
}

TEST_F(PropertyUpgradedCallbacksTest, ADestroyedSubscriberIsNotCalled) {
    UpgradeListener& track = Listener("Track");
    callbacks.Add(&track, &UpgradeListener::OnPropertyUpgraded);
    Platform::Object::Destroy(&track.GetGameObject());
    // Destruction is completed by the engine's frame, so the sale comes after this step.
    Step();

    callbacks.Invoke("Income", {120, 2.0f});

    EXPECT_TRUE(heard.empty());
}

TEST_F(PropertyUpgradedCallbacksTest, ChangesDuringASaleApplyFromTheNextSale) {
    UpgradeListener& track = Listener("Track");
    // Only the address is used, as the key that adds the lambda and later removes it.
    const int identity = 0;
    callbacks.Add(&identity, [&](const std::string&, const IncrementalValue&) {
        // The lambda removes its own entry and then still uses its captures on the next line, so
        // Invoke has to keep the callable alive until it returns.
        callbacks.Remove(&identity);
        callbacks.Add(&track, &UpgradeListener::OnPropertyUpgraded);
    });

    callbacks.Invoke("Merge", {50, 2.0f});
    EXPECT_TRUE(heard.empty());

    callbacks.Invoke("Merge", {60, 3.0f});
    EXPECT_EQ(heard, std::vector<std::string>{"Track:Merge@60"});
}

}  // namespace
