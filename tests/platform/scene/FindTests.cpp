/*
 * Looks up objects and components by name, tag and type, and checks that inactive objects and
 * disabled components are left out unless the caller asks for them.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "support/EngineFixture.h"

using Platform::Find;
using Platform::GameObject;

namespace {

class Marker : public Platform::Component {};

class FindTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(FindTest, FindsOnlyActiveObjectsAndEnabledComponents) {
    GameObject& hidden = GameObject::Create("Coin");
    hidden.SetTag("Coin");
    hidden.AddComponent<Marker>();
    // The hidden object shares its name and tag with the visible one made below, so a lookup that
    // ignored the active state could return the wrong one.
    hidden.SetActive(false);
    EXPECT_EQ(Find::ByName("Coin"), nullptr);
    EXPECT_EQ(Find::ByTag("Coin"), nullptr);
    EXPECT_EQ(Find::ObjectOfType<Marker>(), nullptr);
    EXPECT_NE(Find::ObjectOfType<Marker>(true), nullptr);

    GameObject& parent = GameObject::Create("Track");
    GameObject& visible = GameObject::Create("Coin", &parent.GetTransform());
    visible.SetTag("Coin");
    auto& marker = visible.AddComponent<Marker>();
    EXPECT_EQ(Find::ByName("Coin"), &visible);
    EXPECT_EQ(Find::AllByTag("Coin").size(), 1u);
    EXPECT_EQ(Find::ObjectOfType<Marker>(), &marker);

    marker.SetEnabled(false);
    EXPECT_EQ(Find::ObjectOfType<Marker>(), nullptr);
    // Both markers count here: one sits on an inactive object, the other is disabled.
    EXPECT_EQ(Find::ObjectsOfType<Marker>(true).size(), 2u);
}
