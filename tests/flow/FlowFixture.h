/*
 * Builds a small game around the level loop and lets tests drive it frame by frame. The
 * constructor sets up a temporary data folder, an in-memory analytics service, the assets and the
 * scene builders; a test then adds states, starts the game and steps until a wanted event turns
 * up. Listeners registered for each state's start and end append to one journal, which the search
 * and count helpers read. The states and their database must exist before the game starts, because
 * the listeners are made from that database.
 */
#pragma once

#include <any>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"
#include "flow/LevelLoopStateDB.h"
#include "flow/State.h"
#include "flow/actions/ActionLevelClear.h"
#include "flow/actions/ActionLevelComplete.h"
#include "flow/actions/ActionLevelFail.h"
#include "flow/actions/ActionLevelFinish.h"
#include "flow/actions/ActionLevelSetup.h"
#include "flow/actions/ActionNextLevel.h"
#include "flow/actions/ActionPlay.h"
#include "flow/actions/ActionWaitPlayerAct.h"
#include "flow/actions/ActionWaitTapToPlay.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/loop/Application.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "support/EngineFixture.h"

namespace FlowTests {

using Korvel::Flow::State;
using Korvel::Flow::StateAction;
using Korvel::Flow::LevelLoopStateDB;
using Korvel::Flow::GameManager;
using GameState = Korvel::Flow::GameManager::State;

// One announcement of the level loop as a listener heard it.
struct LoopEvent {
    std::string name;
    // Stays -1 when the announcement carried no level index.
    std::int32_t levelindex = -1;
    std::size_t paramCount = 0;
    // The engine's frame count at the announcement, so the distance between two events can be
    // checked in frames.
    std::int64_t frame = 0;
};

// A game with the first scene ("Main": event bus, economy, game manager), "UIScene", level
// scenes "Level1".."Level3" and "TestLevelScene" registered, the tuning and player-data assets,
// and a fresh data folder. Tests add the loop's states, then StartGame() and step frame by frame
// at 60 fps; every loop event is journalled with its frame.
class FlowTest : public TestSupport::EngineTest {
protected:
    using Event = LoopEvent;

    // The loop's states as the game authors them, by name, and their actions.
    struct Chain {
        // The transparent comparison lets a lookup take a string view without building a string.
        std::map<std::string, State*, std::less<>> states;
        Korvel::Flow::ActionWaitTapToPlay* waitTapToPlay = nullptr;
        Korvel::Flow::ActionWaitPlayerAct* waitPlayerAct = nullptr;
        Korvel::Flow::ActionLevelFinish* finish = nullptr;
        // The name must be one of the chain's states, since the result of the search is used
        // without a check.
        State& operator[](std::string_view name) const { return *states.find(name)->second; }
    };

    FlowTest() : FlowTest(true, true) {}
    // Whether the two assets that the start-up relies on exist from the start.
    FlowTest(bool withPlayerData, bool withRemoteVariables) {
        // mkdtemp replaces the X characters in place, so this has to be a writable array. Each
        // fixture gets a new folder of its own.
        char pattern[] = "/tmp/spiral-flow-XXXXXX";
        folder = mkdtemp(pattern);
        // Set before the player data is loaded, so that the load looks in the empty folder and not
        // in one left by another test.
        Platform::Application::SetPersistentDataPath(folder);
        auto analyticsService = std::make_unique<Platform::InMemoryAnalyticsService>();
        // Kept as a plain pointer because ownership moves to the service holder on the next line.
        // It is valid until the destructor installs null.
        analytics = analyticsService.get();
        Platform::AnalyticsService::Install(std::move(analyticsService));
        if (withPlayerData) {
            player = &AddAsset<Korvel::Data::PlayerData>("PlayerData");
            player->LoadData();  // the game loads before it saves: here a new game
            // Drops what the first load wrote, so a test sees only log lines that it caused
            // itself.
            log.Clear();
        }
        if (withRemoteVariables) {
            remote = &AddAsset<Korvel::Data::RemoteVariables>("RemoteVariables");
            AuthorRemote(*remote);
        }
        RegisterScenes();
    }
    // Removes the service before the fixture's members go, so nothing of this test stays installed
    // for the next one, and deletes the temporary folder with its saves.
    ~FlowTest() override {
        Platform::AnalyticsService::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Names the asset before handing it over, so it is already named when the registry receives
    // it. The registry takes ownership and the returned reference points into it; the downcast
    // holds because the object was made as a T.
    template <class T>
    T& AddAsset(std::string name) {
        auto asset = std::make_unique<T>();
        asset->SetName(std::move(name));
        return static_cast<T&>(engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
    }

    State& AddState(std::string name, StateAction* action, float startDelay = 0.0f, float endDelay = 0.0f) {
        State& state = AddAsset<State>(std::move(name));
        state.m_Action = action;
        state.m_StartDelay = startDelay;
        state.m_EndDelay = endDelay;
        return state;
    }

    // Keeps the order of the given list. The items refer to states that AddAsset has already
    // handed to the registry.
    LevelLoopStateDB& AddDatabase(const std::vector<State*>& states) {
        LevelLoopStateDB& database = AddAsset<LevelLoopStateDB>("LevelLoopStateDB");
        for (State* state : states) {
            database.m_Items.emplace_back(state);
        }
        return database;
    }

    // Stores only an address, so both states must live as long as the loop runs; those made by
    // AddState do, as the registry owns them.
    static void Link(State& from, State& to) { from.m_NextState = &to; }

    // LevelClear -> LevelSetup -> Play -> Finish -> LevelComplete (1 s) -> NextLevel -> LevelClear,
    // Finish -> LevelFail (1 s) -> LevelClear; WaitTapToPlay -> WaitPlayerAct -> Play beside it.
    Chain AddStandardChain() {
        using namespace Korvel::Flow;
        Chain chain;
        // These three actions are made ahead of the table because the chain hands out typed
        // pointers to them; the others are reachable only through their states.
        chain.waitTapToPlay = &AddAsset<ActionWaitTapToPlay>("ActionWaitTapToPlay");
        chain.waitPlayerAct = &AddAsset<ActionWaitPlayerAct>("ActionWaitPlayerAct");
        chain.finish = &AddAsset<ActionLevelFinish>("ActionLevelFinish");
        const std::vector<std::pair<std::string, StateAction*>> states = {
            {"LevelClear", &AddAsset<ActionLevelClear>("ActionLevelClear")},
            {"LevelSetup", &AddAsset<ActionLevelSetup>("ActionLevelSetup")},
            {"WaitTapToPlay", chain.waitTapToPlay},
            {"WaitPlayerAct", chain.waitPlayerAct},
            {"Play", &AddAsset<ActionPlay>("ActionPlay")},
            {"Finish", chain.finish},
            {"LevelComplete", &AddAsset<ActionLevelComplete>("ActionLevelComplete")},
            {"LevelFail", &AddAsset<ActionLevelFail>("ActionLevelFail")},
            {"NextLevel", &AddAsset<ActionNextLevel>("ActionNextLevel")},
        };
        std::vector<State*> list;
        for (const auto& [name, action] : states) {
            // Only the two outcome states wait a second before they start; the rest follow without
            // a delay.
            const float startDelay = name == "LevelComplete" || name == "LevelFail" ? 1.0f : 0.0f;
            list.push_back(&AddState(name, action, startDelay));
            // The links below look states up by name without a check, so the map has to be
            // complete before the first of them.
            chain.states[name] = list.back();
        }
        Link(chain["LevelClear"], chain["LevelSetup"]);
        Link(chain["LevelSetup"], chain["Play"]);
        Link(chain["WaitTapToPlay"], chain["WaitPlayerAct"]);
        Link(chain["WaitPlayerAct"], chain["Play"]);
        Link(chain["Play"], chain["Finish"]);
        Link(chain["LevelComplete"], chain["NextLevel"]);
        Link(chain["LevelFail"], chain["LevelClear"]);
        Link(chain["NextLevel"], chain["LevelClear"]);
        // Finish gets no fixed next state: its action holds both ways on, one for a completed
        // level and one for a failed one.
        chain.finish->m_CompleteState = &chain["LevelComplete"];
        chain.finish->m_FailState = &chain["LevelFail"];
        AddDatabase(list);
        return chain;
    }

    // Loads the first scene; its game manager starts up on the next frame. Every state of the
    // database is journalled from now on.
    void StartGame() {
        engine.GetSceneManager().LoadScene("Main");
        // Done after the load, which creates the event bus, and before the first frame, so the
        // game manager's earliest announcements are heard.
        JournalStates();
    }

    // The same, with these scenes loaded after the first one before the game manager starts.
    void StartGameWith(const std::vector<std::string>& scenes) {
        engine.GetSceneManager().LoadScene("Main");
        Platform::GameObject& managers = Manager().GetGameObject();
        // Held inactive while the other scenes load, because the loads need frames to be stepped
        // and the game manager would start up in the first of them.
        managers.SetActive(false);
        for (const std::string& scene : scenes) {
            const auto load = engine.GetSceneManager().LoadSceneAsync(scene);
            // An asynchronous load advances only as frames run, so they are stepped here until it
            // reports that it is done.
            while (!load->IsDone()) {
                Step();
            }
        }
        managers.SetActive(true);
        // Recorded before the next step, so a test can measure start-up in frames from here
        // however many the loads took.
        startFrame = Frame();
        JournalStates();
    }

    // The authored chain, started and stepped into its first level's play.
    Chain StartGameAndPlay() {
        Chain chain = AddStandardChain();
        StartGame();
        // A failed expectation in this helper marks the test as failed but does not end it; the
        // chain is returned either way.
        EXPECT_TRUE(StepUntilEvent("PlayStart"));
        return chain;
    }

    void JournalStates() {
        // A test may start the game without a database; then there are no states to listen to.
        LevelLoopStateDB* database = LevelLoopStateDB::Instance();
        if (database == nullptr) {
            return;
        }
        for (const auto& state : database->m_Items) {
            for (const char* suffix : {"Start", "End"}) {
                // A state named "Play" gives the events "PlayStart" and "PlayEnd".
                Journal(state->GetName() + suffix);
            }
        }
    }

    void Journal(const std::string& eventName) {
        Korvel::Core::EventManager::StartListening(
            eventName, Korvel::Core::EventListener(this, [this, eventName](const Korvel::Core::EventParams& params) {
                Event event{eventName, -1, params.size(), Frame()};
                if (const auto index = params.find("levelindex"); index != params.end()) {
                    // The cast needs exactly a 32-bit signed integer and throws for any other
                    // stored type, so a change of the parameter's type shows up at once.
                    event.levelindex = std::any_cast<std::int32_t>(index->second);
                }
                // Added to the journal before the test's callback runs, so the callback can
                // already find it. The callback gets the local copy, which stays valid even if the
                // journal grows meanwhile.
                events.push_back(event);
                if (onEvent) {
                    onEvent(event);
                }
            }));
    }

    // Needs a game manager in a loaded scene, so it may be called only after the game has been
    // started.
    GameManager& Manager() const { return *GameManager::Instance(); }
    std::int64_t Frame() { return engine.GetClock().frameCount; }

    // The nth (0-based) journalled event of that name, or none.
    const Event* Find(std::string_view name, int nth = 0) const {
        for (const Event& event : events) {
            // The count falls only on a matching name, as the right side is not evaluated
            // otherwise. With nth = 1 the first match compares 1 with 0 and moves on, the second
            // compares 0 with 0 and is returned. The pointer leads into the journal and may dangle
            // once another event is added, so copy what must last.
            if (event.name == name && nth-- == 0) {
                return &event;
            }
        }
        return nullptr;
    }
    int CountEvents(std::string_view name) const {
        int count = 0;
        for (const Event& event : events) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }

    // Steps frames until the condition holds after a frame; false if it never does.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        // Steps before it looks, so at least one frame passes even when the condition already
        // holds. The default limit of 2000 frames is about 33 seconds of play at 60 frames a
        // second.
        for (int frame = 0; frame < maxFrames; ++frame) {
            Step();
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    // Counts from the start of the journal and not from the call, so to wait for a repeat of an
    // event a test has to pass its number: 1 for the second.
    bool StepUntilEvent(std::string_view name, int nth = 0) {
        return StepUntil([&] { return Find(name, nth) != nullptr; });
    }

    int BuildsOf(const std::string& scene) const {
        // Uses a search because indexing the map would insert an entry for an unknown scene and is
        // not possible in a const method.
        const auto count = builds.find(scene);
        return count == builds.end() ? 0 : count->second;
    }
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        Platform::SceneManager& scenes = engine.GetSceneManager();
        for (int i = 0; i < scenes.GetSceneCount(); ++i) {
            names.push_back(scenes.GetSceneAt(i).GetName());
        }
        return names;
    }
    std::string ActiveScene() {
        const Platform::Scene* active = engine.GetSceneManager().GetActiveScene();
        // An empty string stands for no active scene.
        return active != nullptr ? active->GetName() : std::string();
    }

    // Needs the player asset, so it cannot be used in a fixture built without it.
    int SavesLogged() const { return player->SavesThisRun(); }

    std::filesystem::path folder;
    std::int64_t startFrame = 0;  // the frame before the game manager's first
    // None of these three pointers owns its object. The player and the remote variables stay null
    // when the constructor was told to leave them out.
    Platform::InMemoryAnalyticsService* analytics = nullptr;
    Korvel::Data::PlayerData* player = nullptr;
    Korvel::Data::RemoteVariables* remote = nullptr;
    std::vector<Event> events;
    // Called during the announcement itself, which lets a test see values as they are at that
    // moment and not at the end of the frame.
    std::function<void(const Event&)> onEvent;
    std::map<std::string, int> builds;

private:
    // Only stores the builders; the objects are created each time a scene is loaded.
    void RegisterScenes() {
        Platform::SceneManager& scenes = engine.GetSceneManager();
        scenes.Register("Main", [](Platform::Scene&) {
            Platform::GameObject& managers = Platform::GameObject::Create("Managers");
            managers.AddComponent<Korvel::Core::EventManager>();
            managers.AddComponent<Korvel::Economy::IncrementalManager>();
            managers.AddComponent<GameManager>();
        });
        for (const char* name : {"UIScene", "Level1", "Level2", "Level3", "TestLevelScene"}) {
            // Captures the fixture to reach its counts, so these scenes may be loaded only while
            // the fixture lives.
            scenes.Register(name, [this, name](Platform::Scene&) {
                // Raised on each load, so a level that is loaded again shows as 2. The first scene
                // is not counted.
                ++builds[name];
                Platform::GameObject::Create(std::string(name) + " Root");
            });
        }
    }

    static Korvel::Economy::IncrementalProperty Property(std::string id) {
        Korvel::Economy::IncrementalProperty property;
        property.m_Id = std::move(id);
        // Both columns rise together. The three properties made here share the table and differ
        // only by their id.
        property.m_Values = {{0, 1.0f}, {10, 2.0f}, {20, 3.0f}};
        return property;
    }

    static void AuthorRemote(Korvel::Data::RemoteVariables& asset) {
        auto& parameters = asset.m_Parameters;
        // Ten rising amounts, each added as one coin level in this order.
        for (int amount : {5, 18, 63, 220, 770, 2700, 9450, 33000, 115000, 400000}) {
            parameters.m_CoinLevels.push_back({amount});
        }
        parameters.m_MapCostValues = {0.0f, 500.0f, 9000.0f};
        parameters.m_MaxCoinsInMaps = {80, 80, 80};
        parameters.m_StartLoopLevel = 2;
        asset.m_IncrementalData.m_List = {Property("AddCoin"), Property("Merge"), Property("Income")};
        // The order list uses names that are registered as scenes, so each entry can be loaded.
        asset.m_LevelOrderData.m_LevelList = {"Level1", "Level2", "Level3"};
        asset.m_OutPuts = {{"Parameters", ""}, {"Incremental", ""}, {"LevelOrder", ""}};
    }
};

}  // namespace FlowTests
