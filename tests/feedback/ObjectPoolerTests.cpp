/*
 * Fills pools of inactive copies from a registered prefab and checks which copy a request hands
 * out. A copy's active flag is what marks it as in use: the caller activates what it receives and
 * deactivates it to give it back. Copies wait under an object named after the pooler's own, and
 * that name is also how mutualised poolers find a pool to share. Template, size, parent and
 * sharing are therefore set before the fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/ObjectPooler.h"
#include "platform/feedback/ObjectPool.h"
#include "platform/log/LogType.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "platform/scene/PrefabRegistry.h"
#include "support/EngineFixture.h"

using Korvel::Feedback::ObjectPooler;
using Platform::GameObject;

namespace {

// Floating texts pooled from the "Coin" prefab.
class ObjectPoolerTest : public TestSupport::EngineTest {
protected:
    // The builder adds nothing, as the tests look only at the names, parents and active flags of
    // the copies.
    ObjectPoolerTest() { engine.GetPrefabs().Register("Coin", [](GameObject&) {}); }

    // As code adds a pooler to a live object: its fields, then a fill.
    ObjectPooler& MakePooler(const std::string& name, int size, bool mutualize = false) {
        ObjectPooler& pooler = GameObject::Create(name).AddComponent<ObjectPooler>();
        pooler.GameObjectToPool = "Coin";
        pooler.PoolSize = size;
        pooler.m_MutualizeWaitingPools = mutualize;
        pooler.FillObjectPool();
        return pooler;
    }

    static std::vector<std::string> Names(const ObjectPooler& pooler) {
        std::vector<std::string> names;
        for (const auto& copy : pooler.GetPooledGameObjects()) {
            names.push_back(copy->GetName());
        }
        return names;
    }
};

TEST_F(ObjectPoolerTest, FillsItsSizeOfInactiveCopiesInANamedWaitingPool) {
    GameObject& parent = GameObject::Create("Pools");
    ObjectPooler& pooler = GameObject::Create("Texts").AddComponent<ObjectPooler>();
    pooler.GameObjectToPool = "Coin";
    pooler.PoolSize = 3;
    pooler.m_PoolParent = &parent;
    // Filled by hand here, not through MakePooler, because the parent has to be set before the
    // waiting pool is made.
    pooler.FillObjectPool();
    EXPECT_EQ(Names(pooler), (std::vector<std::string>{"Coin-0", "Coin-1", "Coin-2"}));
    GameObject* waiting = pooler.GetWaitingPool();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetName(), "[SimpleObjectPooler] Texts");
    EXPECT_EQ(waiting->GetTransform().GetParent(), &parent.GetTransform());
    EXPECT_EQ(pooler.GetPooledGameObjects()[1]->GetTransform().GetParent(), &waiting->GetTransform());
    EXPECT_FALSE(pooler.GetPooledGameObjects()[0]->IsActiveSelf());
    EXPECT_EQ(pooler.m_Pool()->m_PooledGameObjects.size(), 3u);
}

TEST_F(ObjectPoolerTest, WhenAllAreInUseItExpandsOnlyIfAllowed) {
    ObjectPooler& pooler = MakePooler("Texts", 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* copy = pooler.GetPooledGameObject();
        ASSERT_NE(copy, nullptr);
        // Asking for a copy does not reserve it. Without this call the copy would still count as
        // free and the pool would never run out.
        copy->SetActive(true);
    }
    pooler.PoolCanExpand = false;
    EXPECT_EQ(pooler.GetPooledGameObject(), nullptr);
    pooler.PoolCanExpand = true;
    GameObject* fourth = pooler.GetPooledGameObject();
    ASSERT_NE(fourth, nullptr);
    // Numbering goes on from the copies already there: 0 to 2 came from the fill, so the added one
    // is 3.
    EXPECT_EQ(fourth->GetName(), "Coin-3");
    EXPECT_FALSE(fourth->IsActiveSelf()) << "the caller activates it";
}

TEST_F(ObjectPoolerTest, ACopyDeactivatedIsHandedOutAgain) {
    ObjectPooler& pooler = MakePooler("Texts", 2);
    GameObject* first = pooler.GetPooledGameObject();
    first->SetActive(true);
    // The pool holds two copies, so with the first in use the request is met by the other and
    // needs no expansion.
    EXPECT_NE(pooler.GetPooledGameObject(), first);
    first->SetActive(false);
    EXPECT_EQ(pooler.GetPooledGameObject(), first);
}

TEST_F(ObjectPoolerTest, MutualisedPoolersOfOneNameShareTheWaitingPoolUpToTheLargerSize) {
    ObjectPooler& first = MakePooler("Texts", 2, true);
    ObjectPooler& second = MakePooler("Texts", 3, true);
    EXPECT_EQ(first.GetWaitingPool(), second.GetWaitingPool());
    // The second pooler asks for 3 and finds 2 waiting, so it adds only Coin-2. A separate fill
    // would have left five copies in the shared pool.
    EXPECT_EQ(Names(second), (std::vector<std::string>{"Coin-0", "Coin-1", "Coin-2"})) << "only one more was made";
    EXPECT_EQ(second.m_Pool()->m_PooledGameObjects.size(), 3u);
    ObjectPooler& third = MakePooler("Texts", 2, true);
    EXPECT_EQ(Names(third).size(), 3u) << "a shared pool that is big enough gets none";
}

TEST_F(ObjectPoolerTest, WithoutATemplateItWarnsWhenAskedForACopyAndHandsOutNone) {
    ObjectPooler& pooler = GameObject::Create("Empty").AddComponent<ObjectPooler>();
    EXPECT_EQ(pooler.GetPooledGameObject(), nullptr);
    // One request gives one warning, so adding the component without a template must not log a
    // warning itself.
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("The Empty ObjectPooler doesn't have any GameObjectToPool defined."));
}

}  // namespace
