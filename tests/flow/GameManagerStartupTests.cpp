/*
 * Follows the game manager's start-up from the first frame to the moment the first loop state
 * begins. The tests change one condition at a time, such as a UI scene already loaded, remote
 * texts, debug tuning or an absent asset, and then compare journalled frames, loaded scenes and
 * log lines. Settings and assets have to be in place before the game is started or before its
 * first step, because the start-up reads them as it goes. The fault cases expect a log message and
 * a loop that does not begin, or a wait until the asset turns up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "data/SaveRecordCheck.h"
#include "platform/services/InMemoryRemoteConfigStore.h"
#include "platform/services/RemoteConfigService.h"
#include "support/ParamName.h"

namespace FlowTests {
namespace {

using StartupTest = FlowTest;

// Frame 1 starts up to the remote wait, frame 2 starts loading "UIScene", which is built on
// frame 6; one frame after that the loop's first state begins.
constexpr std::int64_t kFirstStateFrame = 7;

TEST_F(StartupTest, TheLoopBeginsWithTheFirstStateAfterLoadingTheUiSceneOnce) {
    AddStandardChain();
    StartGame();

    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    EXPECT_EQ(Find("LevelClearStart")->frame, kFirstStateFrame);
    // The first journalled event is checked as well, so that no other state can have begun before
    // this one.
    EXPECT_EQ(events.front().name, "LevelClearStart");
    EXPECT_EQ(BuildsOf("UIScene"), 1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "UIScene"}));
}

TEST_F(StartupTest, AnAlreadyLoadedUiSceneIsNotLoadedAgainAndTheStartUpGoesOnAfterOneFrame) {
    AddStandardChain();
    StartGameWith({"UIScene"});

    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    // Frame 1 up to the UI scene, frame 2 finds it loaded and waits one frame, frame 3 sets up.
    EXPECT_EQ(Find("LevelClearStart")->frame, startFrame + 3);
    EXPECT_EQ(BuildsOf("UIScene"), 1);
}

// The level list is built after the remote texts are read: a remote order and loop start take
// effect in this run, before the first level loads.
TEST_F(StartupTest, ARemoteLevelOrderAndLoopStartTakeEffectBeforeTheFirstLevel) {
    auto store = std::make_unique<Platform::InMemoryRemoteConfigStore>();
    store->Set("LevelOrder", R"({"m_LevelList":["Level3","Level1","Level2"]})");
    store->Set("Parameters", R"({"m_StartLoopLevel":3})");
    // Must be installed before the game starts, as the start-up reads the remote texts in its
    // first frames.
    Platform::RemoteConfigService::Install(std::move(store));
    AddStandardChain();
    StartGame();

    ASSERT_TRUE(StepUntilEvent("PlayStart"));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "UIScene", "Level3"}));
    const GameManager& manager = Manager();
    // The remote loop start of 3 leaves a tail of one level, the third of the remote order. Index
    // 2 is "Level2", and index 3 is the first repeat of it.
    EXPECT_EQ(manager.GetLevel(0), "Level3");
    EXPECT_EQ(manager.GetLevel(2), "Level2");
    EXPECT_EQ(manager.GetLevel(3), "Level2") << "the remote loop start: the authored one (2) would go back to Level1";
    // The installed store is shared by the whole process, so a later test would otherwise read
    // these texts too.
    Platform::RemoteConfigService::Install(nullptr);
}

TEST_F(StartupTest, TheStartUpResetsTheTapToPlayAndFinishStates) {
    Chain chain = AddStandardChain();
    // Puts the links and the flag into a state that differs from the expected one, so that the
    // checks below can pass only if the start-up has set them.
    Link(chain["LevelSetup"], chain["LevelFail"]);
    Link(chain["Finish"], chain["LevelComplete"]);
    chain.waitTapToPlay->m_IsTapToPlayPassed = true;
    StartGame();
    // One frame is enough, because the reset happens in the first part of the start-up, before the
    // wait for the remote texts ends.
    Step();

    EXPECT_EQ(chain["LevelSetup"].m_NextState.Get(), &chain["WaitTapToPlay"]);
    EXPECT_FALSE(chain.waitTapToPlay->m_IsTapToPlayPassed);
    EXPECT_EQ(chain["Finish"].m_NextState.Get(), nullptr);
}

// The start level counts from one and the index from zero, so start level 3 means index 2. A
// negative level is raised to index 0, and without debug mode the saved index 7 stays.
struct DebugStartCase {
    bool debug;
    std::int32_t startLevel;
    std::int32_t expectedIndex;
};

class DebugStartTest : public FlowTest, public testing::WithParamInterface<DebugStartCase> {};

TEST_P(DebugStartTest, TheStartLevelReplacesTheSavedLevelOnlyInDebugMode) {
    AddStandardChain();
    remote->m_Parameters.m_IsDebug = GetParam().debug;
    remote->m_Parameters.m_StartLevel = GetParam().startLevel;
    player->m_Data.m_CurrentLevelIndex = 7;
    // Written to the file too, so that the start-up, which loads the save, finds index 7 there.
    player->SaveData();
    StartGame();

    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    EXPECT_EQ(Find("LevelClearStart")->levelindex, GetParam().expectedIndex);
    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, GetParam().expectedIndex);
}

// A start level beyond what a save holds starts at the save's last level index, not one past
// the 32-bit range.
INSTANTIATE_TEST_SUITE_P(SavedIndexSeven, DebugStartTest,
                         testing::Values(DebugStartCase{true, 3, 2}, DebugStartCase{false, 3, 7},
                                         DebugStartCase{true, 2147483647, Korvel::Data::SaveRecordCheck::kMostLevelIndex},
                                         DebugStartCase{true, -5, 0}),
                         [](const testing::TestParamInfo<DebugStartCase>& info) {
                             const std::int32_t level = info.param.startLevel;
                             // Test names may hold letters, digits and underscores, so the minus
                             // sign is spelled out and the number is made positive. The listed
                             // values allow abs; the lowest 32-bit value has no positive
                             // counterpart.
                             return TestSupport::ParamName(std::string(info.param.debug ? "Debug" : "NoDebug") + "StartLevel" +
                                                               (level < 0 ? "Minus" : "") + std::to_string(std::abs(level)),
                                                           info.index);
                         });

class DebugConsoleTest : public FlowTest, public testing::WithParamInterface<bool> {};

TEST_P(DebugConsoleTest, TheDebugConsoleShowsOnlyInDebugModeAndTheRemoteFrameRateApplies) {
    const bool debug = GetParam();
    AddStandardChain();
    remote->m_Parameters.m_IsDebug = debug;
    remote->m_Parameters.m_TargetFrame = 30;
    StartGame();
    Platform::GameObject& console = Platform::GameObject::Create("DebugConsole");
    // Begins in the opposite state to the expected one, so a start-up that left the console alone
    // would fail in both cases.
    console.SetActive(!debug);
    // Assigned before the step, because the manager shows or hides the console in its first frame.
    Manager().m_DebugConsole = &console;
    Step();

    EXPECT_EQ(console.IsActiveSelf(), debug);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
}

INSTANTIATE_TEST_SUITE_P(DebugOnAndOff, DebugConsoleTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "Debug" : "NoDebug"); });

TEST_F(StartupTest, TheEconomyIsInitialisedOnTheLoadedSaveBeforeTheLoopBegins) {
    AddStandardChain();
    // Saved without map entries, so the three found later must come from the economy's
    // initialisation and not from the fixture's new game.
    player->m_Data.m_IncrementalData.m_Maps.clear();
    player->SaveData();
    StartGame();

    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    EXPECT_EQ(player->m_Data.m_IncrementalData.m_Maps.size(), 3u);
    EXPECT_FALSE(log.Contains("there is no IncrementalManager"));
}

TEST_F(StartupTest, WithoutAnEconomyManagerTheStartUpSaysSoAndTheLoopStillBegins) {
    AddStandardChain();
    StartGame();
    // Removed once the scene has built it but before the first step, so the start-up runs without
    // it.
    Platform::Object::Destroy(Korvel::Economy::IncrementalManager::Instance());

    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    EXPECT_TRUE(log.Contains("[GameManager] there is no IncrementalManager in the loaded scenes"));
}

class NoPlayerDataTest : public FlowTest {
protected:
    // Leaves player null; the test adds the asset while the game is already running.
    NoPlayerDataTest() : FlowTest(false, true) {}
};

TEST_F(NoPlayerDataTest, TheStartUpWaitsFrameAfterFrameUntilThePlayerDataExists) {
    AddStandardChain();
    StartGame();
    Step(20);

    EXPECT_EQ(BuildsOf("UIScene"), 0);
    EXPECT_TRUE(events.empty());

    player = &AddAsset<Korvel::Data::PlayerData>("PlayerData");
    ASSERT_TRUE(StepUntilEvent("LevelClearStart"));
    // The waiting start-up finds the asset in frame 21 and goes on as if that were its frame 1: 20
    // + 7 = 27.
    EXPECT_EQ(Find("LevelClearStart")->frame, 20 + kFirstStateFrame);
}

class NoRemoteVariablesTest : public FlowTest {
protected:
    NoRemoteVariablesTest() : FlowTest(true, false) {}
};

TEST_F(NoRemoteVariablesTest, AMissingTuningAssetStopsTheStartUpWithAnErrorNamingTheFile) {
    AddStandardChain();
    StartGame();
    // Far more than the 7 frames a normal start-up takes, so an empty journal means that it has
    // stopped and is not merely slow.
    Step(30);

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("[GameManager] there is no RemoteVariables asset"));
    EXPECT_TRUE(log.Contains("content/assets/Programming/Assets/RemoteVariables.json"));
}

// The parameter is true for a database without states and false for no database asset at all.
class StateDatabaseFaultTest : public FlowTest, public testing::WithParamInterface<bool> {};

TEST_P(StateDatabaseFaultTest, AnEmptyOrMissingStateDatabaseIsReportedAndTheLoopDoesNotStart) {
    const bool withDatabase = GetParam();
    if (withDatabase) {
        AddDatabase({});
    }
    StartGame();
    Step(60);

    // Without a database the fixture has no names to listen for, so in that case the null current
    // state and the log line carry the proof.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Manager().m_CurrentLevelState.Get(), nullptr);
    EXPECT_TRUE(log.Contains(withDatabase ? "the level loop has no first state, so it does not start"
                                          : "there is no LevelLoopStateDB asset"));
    EXPECT_TRUE(log.Contains("content/assets/Programming/Assets/LevelLoop/LevelLoopStateDB.json"));
}

INSTANTIATE_TEST_SUITE_P(EmptyAndMissing, StateDatabaseFaultTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return std::string(info.param ? "EmptyDatabase" : "NoDatabase"); });

}  // namespace
}  // namespace FlowTests
