/*
 * Checks FeedbackMiniPool, which makes a fixed number of inactive prefab copies up front and hands
 * them out for reuse. A copy's active flag is the only mark of its being in use: the caller
 * activates what it gets and deactivates it to give it back. The copies are held in an ObjectPool
 * on a waiting object, which pools of one name may share if they ask to. The tests cover filling,
 * handing out, sharing, bad templates and destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/feedback/FeedbackMiniPool.h"
#include "platform/feedback/ObjectPool.h"
#include "platform/log/LogType.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "platform/scene/PrefabRegistry.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

using Platform::FeedbackMiniPool;
using Platform::GameObject;

namespace {

// Pools of the "Spark" prefab, whose copies note their lifecycle hooks in the journal.
class FeedbackMiniPoolTest : public TestSupport::EngineTest {
protected:
    FeedbackMiniPoolTest() {
        engine.GetPrefabs().Register("Spark", [this](GameObject& root) {
            // The name is read while the prefab is built, before the pool renames the copy, so the
            // journal says "Spark.Awake" for the copy named "Spark-0".
            root.AddComponent<TestSupport::HookRecorder>(journal, root.GetName());
        });
    }

    // As a spawn step makes its pool: a named object, the pool on it, then a fill.
    FeedbackMiniPool& MakePool(const std::string& name, int size, bool mutualize = false) {
        FeedbackMiniPool& pool = GameObject::Create(name).AddComponent<FeedbackMiniPool>();
        pool.m_GameObjectToPool = "Spark";
        pool.m_PoolSize = size;
        pool.m_MutualizeWaitingPools = mutualize;
        // The component woke up in AddComponent, before its template was set, so the pool has to
        // be filled by hand here.
        pool.FillObjectPool();
        return pool;
    }

    static std::vector<std::string> Names(const FeedbackMiniPool& pool) {
        std::vector<std::string> names;
        for (const auto& copy : pool.GetPooledGameObjects()) {
            names.push_back(copy->GetName());
        }
        return names;
    }

    std::vector<std::string> journal;
};

}  // namespace

TEST_F(FeedbackMiniPoolTest, FillMakesInactiveCopiesInTheWaitingPoolThatWakeOnlyWhenUsed) {
    FeedbackMiniPool& pool = MakePool("CoinSparks", 3);

    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Spark-0", "Spark-1", "Spark-2"}));
    GameObject* waitingPool = pool.GetWaitingPool();
    ASSERT_NE(waitingPool, nullptr);
    EXPECT_EQ(waitingPool->GetName(), "[FeedbackMiniPool] CoinSparks");
    EXPECT_EQ(waitingPool->GetTransform().GetChildCount(), 3);
    for (const auto& copy : pool.GetPooledGameObjects()) {
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetTransform().GetParent(), &waitingPool->GetTransform());
    }
    EXPECT_TRUE(journal.empty()) << "a pooled copy is not awake before it is used";

    // The first activation is what runs Awake, followed by OnEnable; until then the journal has to
    // stay empty.
    pool.GetPooledGameObject()->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Spark.Awake", "Spark.OnEnable"}));
}

TEST_F(FeedbackMiniPoolTest, HandsOutInactiveCopiesOnlyAndNoneWhenAllAreInUse) {
    FeedbackMiniPool& pool = MakePool("CoinSparks", 2);

    GameObject* first = pool.GetPooledGameObject();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsActiveSelf()) << "the caller activates what it is given";
    // Handing out a copy does not reserve it, so two calls without an activation between them
    // return the same object.
    EXPECT_EQ(pool.GetPooledGameObject(), first) << "until it is activated it is still free";
    first->SetActive(true);
    GameObject* second = pool.GetPooledGameObject();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->SetActive(true);

    EXPECT_EQ(pool.GetPooledGameObject(), nullptr);
    EXPECT_EQ(pool.GetPooledGameObjects().size(), 2u) << "the pool never grows";

    // Only the active flag changes here; no call tells the pool that the copy is free again.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledGameObject(), first) << "deactivating a copy gives it back";
}

TEST_F(FeedbackMiniPoolTest, ASecondFillAddsNothing) {
    FeedbackMiniPool& pool = MakePool("CoinSparks", 3);
    pool.FillObjectPool();
    EXPECT_EQ(pool.GetPooledGameObjects().size(), 3u);
    // Counting the ObjectPool components shows that the second fill made no second waiting pool
    // either, which the number of copies alone would not reveal.
    EXPECT_EQ(Platform::Find::ObjectsOfType<Platform::ObjectPool>().size(), 1u);
}

TEST_F(FeedbackMiniPoolTest, MutualisedPoolsOfOneNameShareTheirWaitingPool) {
    FeedbackMiniPool& first = MakePool("GateSparks", 2, true);
    FeedbackMiniPool& second = MakePool("GateSparks", 3, true);
    // Has the same name as the other two but does not ask to share, so it must get a waiting pool
    // of its own.
    FeedbackMiniPool& alone = MakePool("GateSparks", 1, false);

    EXPECT_EQ(second.GetWaitingPool(), first.GetWaitingPool());
    // The shared pool already holds two copies and the second pool wants three, so one is added,
    // Spark-2, and not three more.
    EXPECT_EQ(Names(second), (std::vector<std::string>{"Spark-0", "Spark-1", "Spark-2"}))
        << "only the copy that brings the shared pool up to its own size is added";
    // The first pool asked for two copies but sees three, because both pools use the same list.
    EXPECT_EQ(first.GetObjectPool()->m_PooledGameObjects.size(), 3u);
    EXPECT_NE(alone.GetWaitingPool(), first.GetWaitingPool());
    EXPECT_EQ(alone.GetPooledGameObjects().size(), 1u);
}

TEST_F(FeedbackMiniPoolTest, WithoutNestingTheCopiesWaitAtTheSceneRoot) {
    FeedbackMiniPool& pool = GameObject::Create("CoinSparks").AddComponent<FeedbackMiniPool>();
    pool.m_GameObjectToPool = "Spark";
    pool.m_PoolSize = 2;
    // Has to be set before the fill, which is when the copies get their parent.
    pool.m_NestWaitingPool = false;
    pool.FillObjectPool();

    for (const auto& copy : pool.GetPooledGameObjects()) {
        EXPECT_EQ(copy->GetTransform().GetParent(), nullptr);
    }
    // The waiting object is still made, as it holds the list of copies, but it has no children.
    EXPECT_EQ(pool.GetWaitingPool()->GetTransform().GetChildCount(), 0);
}

TEST_F(FeedbackMiniPoolTest, ATemplateSetBeforeTheComponentWakesFillsThePoolAtOnce) {
    engine.GetPrefabs().Register("SparkEmitter", [](GameObject& root) {
        FeedbackMiniPool& pool = root.AddComponent<FeedbackMiniPool>();
        // The builder sets these fields before the component wakes, unlike MakePool, so waking
        // finds a template and fills the pool without a call to FillObjectPool.
        pool.m_GameObjectToPool = "Spark";
        pool.m_PoolSize = 4;
    });
    GameObject* emitter = engine.GetPrefabs().Instantiate("SparkEmitter");
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->GetComponent<FeedbackMiniPool>()->GetPooledGameObjects().size(), 4u);
}

TEST_F(FeedbackMiniPoolTest, AnUnknownOrMissingTemplateGivesAnEmptyPoolAndNoCrash) {
    FeedbackMiniPool& unknown = GameObject::Create("Broken").AddComponent<FeedbackMiniPool>();
    unknown.m_GameObjectToPool = "NoSuchPrefab";
    unknown.m_PoolSize = 5;
    unknown.FillObjectPool();
    EXPECT_EQ(unknown.GetPooledGameObject(), nullptr);
    // Five copies were asked for, so an error for each failed copy would give five.
    EXPECT_EQ(log.CountOf("no prefab named 'NoSuchPrefab'"), 1) << "one error, not one per copy";

    FeedbackMiniPool& missing = GameObject::Create("Empty").AddComponent<FeedbackMiniPool>();
    missing.FillObjectPool();
    EXPECT_EQ(missing.GetPooledGameObject(), nullptr);
    // Without a template the fill ends before it makes a waiting pool, so there is no object to
    // clean up.
    EXPECT_EQ(missing.GetWaitingPool(), nullptr);
}

TEST_F(FeedbackMiniPoolTest, DestroyObjectPoolDestroysTheCopiesAndTheEmptiedWaitingPool) {
    FeedbackMiniPool& pool = MakePool("CoinSparks", 2);
    // A Ref turns false once its object is destroyed, so it can be tested after the step, where a
    // plain pointer would dangle.
    Platform::Ref<GameObject> copy = pool.GetPooledGameObject();
    Platform::Ref<GameObject> waitingPool = pool.GetWaitingPool();

    pool.DestroyObjectPool();
    // The pool is empty right after the call, before the step in which the objects themselves go
    // away.
    EXPECT_EQ(pool.GetPooledGameObject(), nullptr);
    Step();

    EXPECT_FALSE(copy);
    EXPECT_FALSE(waitingPool);
}

TEST_F(FeedbackMiniPoolTest, DestroyingOneOfTwoMutualisedPoolsKeepsTheOthersCopies) {
    FeedbackMiniPool& first = MakePool("GateSparks", 1, true);
    FeedbackMiniPool& second = MakePool("GateSparks", 2, true);
    Platform::Ref<GameObject> waitingPool = first.GetWaitingPool();
    // The first pool made one copy and the second added one to reach its size of two, so index 1
    // is the copy that the second pool brought.
    Platform::Ref<GameObject> onlySeconds = second.GetPooledGameObjects()[1];

    first.DestroyObjectPool();
    Step();

    EXPECT_TRUE(waitingPool);
    EXPECT_TRUE(onlySeconds);
    // The remaining pool must skip the copy that went with the first pool and hand out its own,
    // which is still inactive.
    EXPECT_EQ(second.GetPooledGameObject(), onlySeconds.Get());
}
