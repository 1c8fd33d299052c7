/*
 * Loads and unloads scenes that are built by registered functions, and checks the scene list, the
 * active scene and the lifetime of the objects. For a registered scene the asynchronous calls
 * return an operation that finishes as the engine is stepped: kLoadFrames steps for a load, one
 * for an unload. A HookRecorder on the level's root writes its lifecycle calls to the journal,
 * which shows when the object wakes and when it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/HookRecorder.h"

using Platform::GameObject;
using Platform::Scene;
using Platform::SceneManager;

namespace {

class SceneManagerTest : public TestSupport::EngineTest {
protected:
    SceneManagerTest() {
        scenes.Register("First", [](Scene&) { GameObject::Create("Boot"); });
        // The builder keeps `this` and uses journal only when the scene is built, long after the
        // constructor has returned.
        scenes.Register("Level1", [this](Scene&) {
            GameObject& level = GameObject::Create("Level Root");
            level.SetTag("Level");
            level.AddComponent<TestSupport::HookRecorder>(journal, "level");
        });
    }

    SceneManager& scenes = engine.GetSceneManager();
    std::vector<std::string> journal;
};

class Loader : public Platform::Component {};

}  // namespace

TEST_F(SceneManagerTest, AnAdditiveLoadReportsProgressOverFramesThenBuildsTheScene) {
    scenes.LoadScene("First");
    auto operation = scenes.LoadSceneAsync("Level1");
    std::vector<float> progress;
    for (int frame = 0; frame < SceneManager::kLoadFrames; ++frame) {
        EXPECT_FALSE(operation->IsDone());
        // Checked before each step, the last one included, so the scene must not appear until the
        // step that completes the operation.
        EXPECT_FALSE(scenes.IsLoaded("Level1"));
        Step();
        progress.push_back(operation->GetProgress());
    }
    EXPECT_TRUE(operation->IsDone());
    // Progress rises by 0.3 a frame to 0.9 and reaches 1 only in the fourth step, when the scene
    // is there.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    EXPECT_EQ(scenes.GetSceneCount(), 2);
    EXPECT_EQ(scenes.GetSceneAt(1).GetName(), "Level1");
    EXPECT_EQ(journal.front(), "level.Awake");
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "First") << "an additive load leaves the active scene";
}

TEST_F(SceneManagerTest, ARoutineWaitingForALoadGoesOnInTheFrameItEnds) {
    scenes.LoadScene("First");
    auto& loader = GameObject::Create("Loader").AddComponent<Loader>();
    std::int64_t loadedAt = -1;
    auto routine = [&]() -> Platform::Routine {
        co_await scenes.LoadSceneAsync("Level1");
        loadedAt = engine.GetClock().frameCount;
    };
    loader.StartRoutine(routine());
    Step(SceneManager::kLoadFrames);
    // The load begins inside StartRoutine, at frame 0. A routine resumed one frame after the load
    // ended would record kLoadFrames + 1.
    EXPECT_EQ(loadedAt, SceneManager::kLoadFrames);
}

TEST_F(SceneManagerTest, UnloadingDestroysTheScenesObjects) {
    scenes.LoadScene("First");
    scenes.LoadSceneAsync("Level1");
    Step(SceneManager::kLoadFrames);
    // The Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    Platform::Ref<GameObject> levelRoot(Platform::Find::ByTag("Level"));
    ASSERT_TRUE(levelRoot);

    auto unload = scenes.UnloadSceneAsync("Level1");
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(levelRoot);
    EXPECT_FALSE(scenes.IsLoaded("Level1"));
    EXPECT_EQ(scenes.GetSceneCount(), 1);
    EXPECT_EQ(journal.back(), "level.OnDestroy");
}

TEST_F(SceneManagerTest, NewObjectsGoToTheActiveScene) {
    scenes.LoadScene("First");
    scenes.LoadSceneAsync("Level1");
    Step(SceneManager::kLoadFrames);
    Scene* level = scenes.GetSceneByName("Level1");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(scenes.SetActiveScene(*level));

    GameObject& made = GameObject::Create("Made during play");
    EXPECT_EQ(made.GetScene(), level);

    // Level1 is the active scene here. Unloading it hands that role back to First and takes along
    // the object made during play, since that object belonged to Level1.
    scenes.UnloadSceneAsync("Level1");
    Step();
    EXPECT_EQ(scenes.GetActiveScene()->GetName(), "First");
    EXPECT_EQ(Platform::Find::ByName("Made during play"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreReportedAndDoNotHang) {
    auto load = scenes.LoadSceneAsync("Level99");
    // The operation is already done when it is returned, so a routine that awaits it cannot wait
    // forever.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(log.Contains("no scene named 'Level99' is registered"));
    auto unload = scenes.UnloadSceneAsync("Level99");
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes.LoadScene("Level99"), nullptr);
}

TEST_F(SceneManagerTest, LoadSceneReplacesEveryLoadedScene) {
    scenes.LoadScene("First");
    scenes.LoadSceneAsync("Level1");
    Step(SceneManager::kLoadFrames);
    scenes.LoadScene("First");
    // No step is needed after LoadScene: the old level's OnDestroy is in the journal and the count
    // is back to 1 as soon as it returns.
    EXPECT_EQ(scenes.GetSceneCount(), 1);
    EXPECT_EQ(journal.back(), "level.OnDestroy");
    EXPECT_THROW(scenes.GetSceneAt(1), std::out_of_range);
}
