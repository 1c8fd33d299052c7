/*
 * Checks which scenes are loaded and which one is active as the loop clears one level and sets up
 * the next. The clear removes the old level scene and resets the load progress, then the set-up
 * loads the current level's scene, makes it active and sends the loop on to Play. Debug mode, the
 * level order and any scenes already present are arranged before the start, because they decide
 * what the two states do. Results are read from the list of loaded scenes, the active scene, the
 * number of times a scene was built and the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "support/ParamName.h"

namespace FlowTests {
namespace {

// The level clear and the level set-up: which level scene is unloaded, loaded and made active.
class LevelSceneTest : public FlowTest {
protected:
    // Plays the current level to its completion and on into the next level's play.
    void PlayOnToTheNextLevel() {
        // Occurrences count from zero. With one play so far, the helper waits for completion 0 and
        // then for play 1. This relies on each earlier play having had exactly one completion, so
        // call it while a level is being played.
        const int plays = CountEvents("PlayStart");
        Manager().CompleteLevel();
        ASSERT_TRUE(StepUntilEvent("LevelCompleteStart", plays - 1));
        Manager().NextLevel();
        ASSERT_TRUE(StepUntilEvent("PlayStart", plays));
    }
    // Call it before the game starts, so that the first clear and set-up already see the setting.
    void SetDebug(bool debug) { remote->m_Parameters.m_IsDebug = debug; }
    using Scenes = std::vector<std::string>;
};

TEST_F(LevelSceneTest, AtTheFirstStartTheClearUnloadsNothingAndEndsAfterOneFrame) {
    StartGameAndPlay();

    // The clear takes its one frame even when there is no level scene to unload.
    EXPECT_EQ(Find("LevelClearEnd")->frame, Find("LevelClearStart")->frame + 1);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level1"}));
}

TEST_F(LevelSceneTest, TheSetUpLoadsTheCurrentLevelReportingProgressAndMakesItActive) {
    AddStandardChain();
    std::vector<float> progress;
    // The clear's end and the set-up's start fall in the same frame, so the value between them can
    // be read only from inside the event.
    onEvent = [&](const Event& event) {
        if (event.name == "LevelClearEnd") {
            progress.push_back(Manager().m_LevelLoadProgression);
        }
    };
    StartGame();
    // A value other than zero, so that the first sample of 0.0 proves that the clear has reset it.
    Manager().m_LevelLoadProgression = 0.5f;
    ASSERT_TRUE(StepUntilEvent("LevelSetupStart"));
    // Four steps follow the sample taken in the event, which makes five values: 0.0, 0.3, 0.6, 0.9
    // and again 0.9. The progress does not reach 1 here, so a loading bar must take the end of the
    // set-up as its sign of completion.
    while (Find("LevelSetupEnd") == nullptr) {
        Step();
        progress.push_back(Manager().m_LevelLoadProgression);
    }

    // Reset by the clear, then the load's progress in each frame it is not done; the frame in
    // which it is done ends the set-up and leaves the last progress shown.
    EXPECT_THAT(progress, testing::ElementsAre(0.0f, testing::FloatEq(0.3f), testing::FloatEq(0.6f),
                                               testing::FloatEq(0.9f), testing::FloatEq(0.9f)));
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_EQ(BuildsOf("Level1"), 1);
}

TEST_F(LevelSceneTest, TheNextLevelReplacesThePreviousLevelScene) {
    StartGameAndPlay();
    PlayOnToTheNextLevel();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level2"}));
    EXPECT_EQ(ActiveScene(), "Level2");
}

TEST_F(LevelSceneTest, TheSetUpSendsItsStateToPlayWhateverItsLinkWas) {
    Chain chain = AddStandardChain();
    StartGame();
    ASSERT_TRUE(StepUntilEvent("LevelSetupStart"));
    ASSERT_EQ(chain["LevelSetup"].m_NextState.Get(), &chain["WaitTapToPlay"]);  // the start-up's reset
    // The link still led to WaitTapToPlay when the set-up began and changes while it runs. The
    // loop must therefore read the next state after the action has ended, or it would follow the
    // old link.
    ASSERT_TRUE(StepUntilEvent("PlayStart"));

    EXPECT_EQ(chain["LevelSetup"].m_NextState.Get(), &chain["Play"]);
    EXPECT_EQ(Find("WaitTapToPlayStart"), nullptr);
}

TEST_F(LevelSceneTest, InDebugModeALoadedTestLevelSceneStandsInForEveryLevel) {
    AddStandardChain();
    SetDebug(true);
    // The test scene is present before the loop begins, which is the condition for it to stand in
    // for the levels.
    StartGameWith({"UIScene", "TestLevelScene"});
    ASSERT_TRUE(StepUntilEvent("PlayStart"));
    EXPECT_EQ(ActiveScene(), "TestLevelScene");
    PlayOnToTheNextLevel();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "TestLevelScene"}));
    EXPECT_EQ(ActiveScene(), "TestLevelScene");
    EXPECT_EQ(BuildsOf("Level1") + BuildsOf("Level2"), 0);
    // Reported once for each of the two set-ups, the first level's and the next one's.
    EXPECT_EQ(log.CountOf("Test Level Scene Is Active"), 2);
}

TEST_F(LevelSceneTest, InDebugModeTheCurrentLevelsSceneAlreadyLoadedIsKeptAndActivated) {
    AddStandardChain();
    SetDebug(true);
    StartGameWith({"UIScene", "Level1"});
    ASSERT_TRUE(StepUntilEvent("PlayStart"));

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level1"}));
    EXPECT_EQ(ActiveScene(), "Level1");
    // The single build is the one made before the loop began, so the scene was kept and not loaded
    // a second time.
    EXPECT_EQ(BuildsOf("Level1"), 1);
}

// Debug mode alone does not keep a leftover: a scene of another level goes in both modes. Without
// debug mode the test scene goes too, and a leftover Level1 must not end up loaded twice.
struct LeftoverCase {
    bool debug;
    const char* leftover;  // the level scene loaded when the loop begins; the current level is Level1
};

class LeftoverSceneTest : public LevelSceneTest, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(LeftoverSceneTest, AnyOtherLevelSceneIsUnloadedAndTheCurrentLevelLoaded) {
    AddStandardChain();
    SetDebug(GetParam().debug);
    StartGameWith({"UIScene", GetParam().leftover});
    ASSERT_TRUE(StepUntilEvent("PlayStart"));

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level1"}));
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_FALSE(log.Contains("Test Level Scene Is Active"));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverSceneTest,
                         testing::Values(LeftoverCase{true, "Level3"}, LeftoverCase{false, "Level3"},
                                         LeftoverCase{false, "TestLevelScene"}, LeftoverCase{false, "Level1"}),
                         [](const testing::TestParamInfo<LeftoverCase>& info) {
                             // Level3 occurs in both modes, so the prefix is needed to keep the
                             // two test names apart.
                             return TestSupport::ParamName(std::string(info.param.debug ? "Debug " : "") + info.param.leftover, info.index);
                         });

TEST_F(LevelSceneTest, WithAnEmptyLevelOrderTheLoopPlaysOnWithoutALevelScene) {
    // Emptied before the start, so that neither the first set-up nor the next finds a name to
    // load. The loop reports this and still reaches Play both times.
    remote->m_LevelOrderData.m_LevelList.clear();
    StartGameAndPlay();
    PlayOnToTheNextLevel();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene"}));
    EXPECT_TRUE(log.Contains("[GameManager] the level order is empty"));
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
}

TEST_F(LevelSceneTest, ALevelSceneThatIsNotRegisteredIsReportedAndPlayGoesOn) {
    remote->m_LevelOrderData.m_LevelList = {"Level9"};
    StartGameAndPlay();

    EXPECT_TRUE(log.Contains("no scene named 'Level9' is registered"));
    EXPECT_TRUE(log.Contains("[ActionLevelSetup] the level scene 'Level9' is not loaded"));
    // With no level scene to activate, the scene that was active before stays so.
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(LevelSceneTest, PastTheEndOfTheLevelListTheLevelsLoopInsteadOfFailing) {
    // Level1..3, then Level2, Level3 a hundred times: 203 names, so index 203 is past the end.
    player->m_Data.m_CurrentLevelIndex = 203;
    player->SaveData();
    StartGameAndPlay();
    // The wrap does not go back to the start of the list, which would give Level1. It carries on
    // through the repeated pair: index 203 gives Level2 and index 204 gives Level3.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level2"}));
    PlayOnToTheNextLevel();

    EXPECT_EQ(LoadedScenes(), (Scenes{"Main", "UIScene", "Level3"}));
    EXPECT_EQ(Find("PlayStart", 1)->levelindex, 204);
}

}  // namespace
}  // namespace FlowTests
