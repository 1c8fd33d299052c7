/*
 * Checks how the level-loop assets are filled from JSON, first with small snippets and then with
 * the game's own content. The snippet tests add named assets to the engine, load JSON into one of
 * them and compare its fields and the log. References are written as asset names and looked up
 * among the engine's assets, so the targets are added before the load. The content tests take the
 * state database from the authored files, compare its links with a table and play a level through
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Content.h"
#include "FlowFixture.h"
#include "flow/AssetTypes.h"

namespace FlowTests {
namespace {

using Korvel::Flow::ActionLevelFinish;
using Korvel::Flow::ActionWaitPlayerAct;
using Korvel::Flow::ActionWaitTapToPlay;

// Reading the level-loop assets from their authored data.
class LevelLoopAssetTest : public TestSupport::EngineTest {
protected:
    // Ownership moves to the engine's assets and the caller gets a reference to use. The name is
    // set first because JSON references find the asset by it.
    template <class T>
    T& Add(const std::string& name) {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        return static_cast<T&>(engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
    }
    // Passes the engine's assets along so that names in the JSON can be resolved. Text that is not
    // valid JSON throws from parse and fails the test.
    template <class T>
    void Load(T& asset, const char* data) {
        asset.Load(nlohmann::json::parse(data), engine.GetAssets());
    }
};

TEST_F(LevelLoopAssetTest, AStateReadsItsActionNextStateAndDelaysByName) {
    auto& action = Add<Korvel::Flow::ActionPlay>("ActionPlay");
    State& finish = Add<State>("Finish");
    State& play = Add<State>("Play");
    Load(play, R"({"m_Action": "ActionPlay", "m_NextState": "Finish", "m_StartDelay": 0.5, "m_EndDelay": 2})");

    EXPECT_EQ(play.m_Action.Get(), &action);
    EXPECT_EQ(play.m_NextState.Get(), &finish);
    EXPECT_FLOAT_EQ(play.m_StartDelay, 0.5f);
    EXPECT_FLOAT_EQ(play.m_EndDelay, 2.0f);
    // A correct load leaves no error or warning behind.
    EXPECT_EQ(log.Count(Platform::LogType::Error) + log.Count(Platform::LogType::Warning), 0);
}

TEST_F(LevelLoopAssetTest, NullMissingAndWrongReferencesReadAsNoneOrKeepTheirValue) {
    State& finish = Add<State>("Finish");
    State& state = Add<State>("Play");
    // Given a value beforehand, so the test can tell a key left out of the JSON, which keeps it,
    // from a bad name, which clears it.
    state.m_NextState = &finish;
    Load(state, R"({"m_Action": null})");
    EXPECT_EQ(state.m_NextState.Get(), &finish);  // not authored: kept
    EXPECT_EQ(state.m_Action.Get(), nullptr);

    // A name of an asset of another kind is no reference either.
    Load(state, R"({"m_NextState": "Nowhere", "m_Action": "Finish", "m_StartDelay": "soon"})");
    // The name matches no asset, so the reference to Finish held until now is replaced by none.
    EXPECT_EQ(state.m_NextState.Get(), nullptr);
    EXPECT_EQ(state.m_Action.Get(), nullptr);
    // Text in place of a number leaves the delay at 0.
    EXPECT_FLOAT_EQ(state.m_StartDelay, 0.0f);
    // One message for each bad value of the second load: the unknown name, the asset of the wrong
    // kind and the text delay. The null and the absent key of the first load add none.
    EXPECT_EQ(log.CountOf("content/assets/Programming/Assets/LevelLoop/Play.json"), 3);
    EXPECT_TRUE(log.Contains("m_NextState is \"Nowhere\""));
}

TEST_F(LevelLoopAssetTest, TheActionsReadTheirEditorValues) {
    State& complete = Add<State>("LevelComplete");
    State& fail = Add<State>("LevelFail");
    auto& finish = Add<ActionLevelFinish>("ActionLevelFinish");
    auto& tap = Add<ActionWaitTapToPlay>("ActionWaitTapToPlay");
    auto& act = Add<ActionWaitPlayerAct>("ActionWaitPlayerAct");
    Load(finish, R"({"m_CompleteState": "LevelComplete", "m_FailState": "LevelFail"})");
    // Both flags are written as true, but only the first is taken over.
    Load(tap, R"({"m_IsActiveEveryLoop": true, "m_IsTapToPlayPassed": true})");
    Load(act, R"({"m_IsActive": true})");

    EXPECT_EQ(finish.m_CompleteState.Get(), &complete);
    EXPECT_EQ(finish.m_FailState.Get(), &fail);
    EXPECT_TRUE(tap.m_IsActiveEveryLoop);
    EXPECT_FALSE(tap.m_IsTapToPlayPassed);  // the player's tap is never authored
    EXPECT_TRUE(act.m_IsActive);
}

TEST_F(LevelLoopAssetTest, MustBeNotNullTellsWhetherAnObjectIsThere) {
    EXPECT_TRUE(State::MustBeNotNull(&Add<State>("Play")));
    EXPECT_FALSE(State::MustBeNotNull(nullptr));
}

// The game's own content: content/assets/Programming/Assets/LevelLoop/.
class AuthoredLoopTest : public FlowTest {
protected:
    // Points the engine at the authored assets and registers the content and the loop's asset
    // types, so the database comes from the files instead of being built by the test.
    AuthoredLoopTest() : FlowTest(false, false) {
        engine.GetAssets().SetRoot(Content::AssetRoot());
        Content::Register(engine);
        Korvel::Flow::RegisterAssetTypes(engine.GetAssets());
    }
    // Turns a missing next state into the text "none", so that the end of a chain can stand in the
    // table like a name.
    static std::string NextOf(const State& state) { return state.m_NextState ? state.m_NextState->GetName() : "none"; }
};

TEST_F(AuthoredLoopTest, TheAuthoredChainBeginsWithTheClearAndLinksEveryStateAsDesigned) {
    LevelLoopStateDB* database = LevelLoopStateDB::Instance();
    ASSERT_NE(database, nullptr);
    ASSERT_FALSE(database->m_Items.empty());
    // The order of the items matters here: the first one is where the chain begins.
    EXPECT_EQ(database->m_Items.front()->GetName(), "LevelClear");

    // Each row is a state and its next state. Finish has none because its action picks between two
    // states, checked further down. LevelSetup leads straight to Play, so no link in the table
    // enters WaitTapToPlay, and WaitPlayerAct is reached only from there.
    const std::vector<std::pair<const char*, const char*>> links = {
        {"LevelClear", "LevelSetup"}, {"LevelSetup", "Play"},       {"WaitTapToPlay", "WaitPlayerAct"},
        {"WaitPlayerAct", "Play"},    {"Play", "Finish"},           {"Finish", "none"},
        {"LevelComplete", "NextLevel"}, {"LevelFail", "LevelClear"}, {"NextLevel", "LevelClear"}};
    for (const auto& [name, next] : links) {
        const State* state = database->GetItem(name);
        ASSERT_NE(state, nullptr) << name;
        EXPECT_NE(state->m_Action.Get(), nullptr) << name;
        EXPECT_EQ(NextOf(*state), next) << name;
    }
    // With the rows above this makes the match exact: a state added to the content needs a row
    // here too.
    EXPECT_EQ(database->m_Items.size(), links.size());

    // The cast gives null if the action is of another kind, so the assertion after it guards the
    // reads of both branches.
    const auto* finish = dynamic_cast<const ActionLevelFinish*>(database->GetItem("Finish")->m_Action.Get());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->m_CompleteState.Get(), database->GetItem("LevelComplete"));
    EXPECT_EQ(finish->m_FailState.Get(), database->GetItem("LevelFail"));
    const auto* act = dynamic_cast<const ActionWaitPlayerAct*>(database->GetItem("WaitPlayerAct")->m_Action.Get());
    ASSERT_NE(act, nullptr);
    EXPECT_FALSE(act->m_IsActive);
    EXPECT_NE(dynamic_cast<const ActionWaitTapToPlay*>(database->GetItem("WaitTapToPlay")->m_Action.Get()), nullptr);
    // One second, which is 60 frames at the rate the loop tests use.
    EXPECT_FLOAT_EQ(database->GetItem("LevelComplete")->m_StartDelay, 1.0f);
    // Messages about a loop asset carry its path, which contains LevelLoop, so none may appear
    // after a good load.
    EXPECT_FALSE(log.Contains("LevelLoop"));
}

TEST_F(AuthoredLoopTest, TheAuthoredGamePlaysALevelAndMovesOnToTheNext) {
    // No chain is added first: the game runs on the authored one.
    StartGame();
    ASSERT_TRUE(StepUntilEvent("PlayStart"));
    Manager().CompleteLevel();
    ASSERT_TRUE(StepUntilEvent("LevelCompleteStart"));
    Manager().NextLevel();
    ASSERT_TRUE(StepUntilEvent("PlayStart", 1));

    // A new game starts at index 0, and completing that level moves it to 1, whose scene is
    // Level2.
    EXPECT_EQ(Find("PlayStart", 1)->levelindex, 1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Main", "UIScene", "Level2"}));
    EXPECT_EQ(log.Count(Platform::LogType::Exception), 0);
}

}  // namespace
}  // namespace FlowTests
