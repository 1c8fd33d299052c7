#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/EventManager.h"
#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/RecordingStep.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/InMemoryAnalyticsService.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "track/CoinController.h"
#include "track/InComeGateController.h"
#include "track/IncomeTxtController.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "track/PlayerController.h"
#include "track/SpecialCoin.h"

namespace TestSupport {

// The tracks of one level scene, built as the scenes build them and left inactive until Begin():
// the two data assets (the save in a fresh data folder, the tuning), the economy (AddCoin, Merge,
// Income; Income gives 1 to 12 gates), the level manager (its autosave off, so a test sees only
// the saves the game makes itself), the ads manager on the simulated network, the tap controller
// and three maps. No screen: the track announces to whatever listens (TrackScreenTest adds the
// game screen and its HUD for the tests of what the player sees). Each map has a
// straight stock path, a spiral of three turns (radius 6 down to 3, one unit between the turns)
// with twelve gate slots spread along it, three platform stages and three skies. Coins stand on
// a layer that does not meet itself.
//
// Frames are 1/32 s, exact in binary, so every timer lands on a frame; the physics keeps its
// 0.02 s step. Every recorded feedback writes its label to `journal` when it plays: the coins'
// "SpeedUp", "SpeedDown", "Merge", "MergeSpawn", the tap's "Tap", gate
// slot k's "Gate<k>". Every coin carries a looping riding sound (no audio device: its sources
// keep their state for the tests to read).
class TrackTest : public EngineTest {
public:
    using Rewarded = Platform::SimulatedAdNetwork::RewardedMode;
    using MapData = Korvel::Data::Local::MapData;

    static constexpr float kFrame = 1.0f / 32.0f;
    static constexpr int kMapCount = 3;
    static constexpr int kGateSlots = 12;
    static constexpr int kGateLevelFeedbacks = 3;  // a gate's pass feedback for levels 1, 2 and 3 and up
    static constexpr int kTurns = 3;
    static constexpr int kPointsPerTurn = 8;
    static constexpr float kOuterRadius = 6.0f;
    static constexpr float kInnerRadius = 3.0f;
    static constexpr float kTourTime = 10.0f;
    static constexpr float kEntry = 1.0f;
    static constexpr float kMinDistance = 2.0f;
    static constexpr float kStockPos = 6.0f;
    // Equals the length of the stock path, which MakeMap lays from z = -8 to z = 0. kStockPos, at
    // 6, lies two units before that end.
    static constexpr float kStockEnd = 8.0f;
    static constexpr float kCoinRadius = 0.3f;
    // Map k stands at x = 100 * k, so at 0, 100 and 200. The paths of a map reach at most 10 units
    // from its centre along x, so the tracks of two maps lie far apart.
    static constexpr float kMapSpacing = 100.0f;
    // Coins meet gates and platform edges, never each other, as in the level scenes.
    static constexpr int kCoinLayer = 8;
    static constexpr const char* kAppKey = "5a1f0c3e7";
    // Base money of levels 1 to 10 at a gate.
    static constexpr std::int32_t kCoinValues[] = {5, 10, 25, 60, 150, 400, 1000, 2500, 6000, 15000};

    // One map of the level scene and the parts of its track that tests look at.
    struct Map {
        // These pointers own nothing: the scene holds the objects and the asset registry holds the
        // sky materials. The three lists are filled in order, so gates[k] is slot k, and stages[k]
        // and skies[k] belong to stage k.
        Korvel::Track::MapController* map = nullptr;
        Korvel::Track::PlatformController* track = nullptr;
        Platform::SplinePath* spiral = nullptr;
        Platform::SplinePath* stock = nullptr;
        std::vector<Platform::GameObject*> gates;
        std::vector<Platform::GameObject*> stages;
        std::vector<Platform::Material*> skies;
    };

protected:
    TrackTest() {
        char pattern[] = "/tmp/spiral-track-XXXXXX";
        folder = mkdtemp(pattern);
        Platform::Application::SetPersistentDataPath(folder);
        InstallServices();
        player = &AddAsset<Korvel::Data::PlayerData>();
        player->LoadData();  // the game loads before it saves: here a new game
        log.Clear();
        remote = &AddAsset<Korvel::Data::RemoteVariables>();
        AddAsset<Korvel::Ads::AdsSettings>().m_AppKey = kAppKey;
        AuthorTuning();
        Platform::Physics::IgnoreLayerCollision(kCoinLayer, kCoinLayer);
        RegisterPrefabs();
        MakeManagers();
        MakePlayerController();
        for (int index = 0; index < kMapCount; ++index) {
            maps.push_back(MakeMap(index));
        }
        tapper->m_CoinDefaultSpeed = maps.front().spiral->GetLength() / kTourTime;
        MakeMapManager();
    }

    ~TrackTest() override {
        // TearDown has normally shut the engine down already. The call is repeated here because
        // the members of this class, the journal among them, are destroyed before the engine in
        // the base class. The services go after the engine, so that components can still reach
        // them while they are taken down, and the folder goes last, once nothing is left to write
        // into it.
        engine.Shutdown();
        Platform::AdService::Install(nullptr);
        Platform::AnalyticsService::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    // What the game does after the save and the remote texts are in: the economy starts, the
    // screen and the tap controller come up, and the map manager shows the active map.
    void Begin() {
        incremental->Init();
        if (hud != nullptr) {
            hud->SetActive(true);
        }
        tapper->GetGameObject().SetActive(true);
        mapManager->GetGameObject().SetActive(true);
    }

    // Hides the base version to change the default frame from 1/60 s to kFrame. The qualified call
    // is needed, as a plain Step would call itself.
    void Step(int frames = 1, float dt = kFrame) { EngineTest::Step(frames, dt); }
    // Rounds to the nearest whole frame: half a second at kFrame is 16 frames. With a dt that
    // binary cannot hold exactly, such as 0.02, the quotient may fall just below a whole number,
    // and plain truncation would lose a frame.
    void Run(float seconds, float dt = kFrame) { Step(static_cast<int>(std::lround(seconds / dt)), dt); }
    // Frames of one physics step each.
    void FixedSteps(int count) { Step(count, Platform::Time::FixedDeltaTime()); }

    // ---- the save and the tuning -------------------------------------------------------------

    std::int64_t& Money() { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    // Like Money and Counts, this gives a reference into the live save data. A write changes
    // memory at once, but it tells no component and does not touch the file.
    MapData& Record(int map = 0) { return player->m_Data.m_MapsData[static_cast<std::size_t>(map)]; }
    std::vector<std::int32_t>& Counts(int map = 0) { return Record(map).m_CoinListWithCount; }
    Korvel::Data::Remote::Parameters& Tuning() { return remote->m_Parameters; }

    // The saved "Income" level of a map, which makes `gates` gates (the value of level k is k + 1).
    void SetGates(int map, int gates) {
        // Index 2 is Income, the third entry of the list in AuthorTuning; changing that order
        // breaks this line. For 5 gates the stored index is 4, and Property gives level 4 the
        // value 5. Valid counts are 1 to 12, because the tuning holds twelve levels.
        auto& levels = player->m_Data.m_IncrementalData.m_Maps[static_cast<std::size_t>(map)].m_Data;
        levels[2].m_LevelIndex = gates - 1;
    }
    // The property is a position in the tuning list: 0 for AddCoin, 1 for Merge, 2 for Income.
    // Level indices start at 0 and have authored values up to 11.
    void SetSavedLevel(int map, std::size_t property, std::int32_t levelIndex) {
        player->m_Data.m_IncrementalData.m_Maps[static_cast<std::size_t>(map)].m_Data[property].m_LevelIndex = levelIndex;
    }

    std::filesystem::path SavePath() const { return folder / "data.json"; }
    // Reads the file anew at each call, so it shows the last save and not the data in memory.
    // Before the first save there is no file; the text is then empty and the parse throws, which
    // fails the test.
    nlohmann::json Saved() const {
        std::ifstream in(SavePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // The document is a temporary that lives to the end of this statement, so the numbers are
    // copied out by get and no reference into it is returned.
    std::vector<std::int32_t> SavedCounts(int map = 0) const {
        return Saved()["m_MapsData"][static_cast<std::size_t>(map)]["m_CoinListWithCount"].get<std::vector<std::int32_t>>();
    }

    // ---- the track -------------------------------------------------------------------------

    Korvel::Track::PlatformController& Track(int map = 0) { return *maps[static_cast<std::size_t>(map)].track; }

    // Gives one number per entry, in the order of the list. An empty reference becomes 0, which no
    // real coin level uses, so a gap stays visible and the other entries keep their places.
    static std::vector<std::int32_t> Levels(const std::vector<Platform::Ref<Korvel::Track::CoinController>>& coins) {
        std::vector<std::int32_t> levels;
        for (const auto& coin : coins) {
            levels.push_back(coin ? coin->m_Level : 0);
        }
        return levels;
    }
    static float SpeedOf(const Korvel::Track::CoinController& coin) { return coin.m_SplineController->m_Speed; }
    // The distance comes from the follower that MakeRider attached, so it is measured along the
    // path the coin is on at the moment, be it stock or spiral.
    static float PositionOf(const Korvel::Track::CoinController& coin) {
        return coin.m_SplineController->GetAbsolutePosition();
    }

    // Runs a frame, then more until no coin waits in the stock of the map (at most `seconds`).
    void RunUntilAllRide(int map = 0, float seconds = 60.0f) {
        // The first frame runs without a check, because a stock that is still empty before the
        // game has filled it would end the wait at once. With the default of 60 seconds the limit
        // is 1920 frames, this one included. Reaching the limit is not reported, so a test that
        // depends on the result must check the stock list itself.
        Step(1);
        for (int frame = 1; frame < static_cast<int>(seconds / kFrame) && !Track(map).m_DeActiveCoins.empty(); ++frame) {
            Step(1);
        }
    }

    // The speed of the coins when nothing speeds them up: one lap of the spiral in kTourTime.
    float DefaultSpeed() const { return tapper->m_CoinDefaultSpeed; }

    // ---- the services -----------------------------------------------------------------------

    bool Shown(const Platform::Ref<Platform::GameObject>& object) const { return object && object->IsActiveSelf(); }


    int Plays(std::string_view label) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), label));
    }
    int Events(std::string_view name) const {
        return static_cast<int>(std::count_if(analytics->Calls().begin(), analytics->Calls().end(),
                                              [&](const auto& call) { return call.name == name; }));
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : analytics->Calls()) {
            names.push_back(call.name);
        }
        return names;
    }
    std::int64_t MapIdOf(std::string_view name) const {
        for (const auto& call : analytics->Calls()) {
            if (call.name == name) {
                return call.parameters.Find("MapID").value_or(-1);
            }
        }
        return -1;
    }
    int SaveCount() const { return player->SavesThisRun(); }

    std::filesystem::path folder;
    std::vector<std::string> journal;
    Platform::InMemoryAnalyticsService* analytics = nullptr;
    Platform::SimulatedAdNetwork* network = nullptr;
    Korvel::Data::PlayerData* player = nullptr;
    Korvel::Data::RemoteVariables* remote = nullptr;
    Korvel::Economy::IncrementalManager* incremental = nullptr;
    Korvel::Flow::LevelManager* levels = nullptr;
    Korvel::Flow::GameManager* game = nullptr;
    Korvel::Ads::AdsManager* ads = nullptr;
    Korvel::Track::PlayerController* tapper = nullptr;
    Korvel::Track::MapManager* mapManager = nullptr;
    // The position in this list is the map number used by Track, Record and the other helpers that
    // take a map.
    std::vector<Map> maps;

protected:
    // A screen that a test builds over the track comes up in Begin(), before the tap controller.
    Platform::GameObject* hud = nullptr;

    static Platform::Text& Label(const std::string& name, Platform::Transform& parent) {
        return Platform::GameObject::Create(name, &parent).AddComponent<Platform::Text>();
    }

    // A feedback sequence of one step that notes `label` in the journal when it plays.
    Platform::FeedbackPlayer& Recorded(const std::string& label, Platform::Transform* parent) {
        // The object carries both the player and its single step, and it hangs under `parent`, so
        // it is switched off and destroyed together with the parent.
        Platform::GameObject& object = Platform::GameObject::Create(label, parent);
        auto& feedback = object.AddComponent<Platform::FeedbackPlayer>();
        feedback.m_Feedbacks.emplace_back(&object.AddComponent<RecordingStep>(journal, label));
        return feedback;
    }

    template <class T>
    T& AddAsset() {
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
    }

private:

    void InstallServices() {
        auto recorder = std::make_unique<Platform::InMemoryAnalyticsService>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // same holds for the ad network below.
        analytics = recorder.get();
        Platform::AnalyticsService::Install(std::move(recorder));
        auto simulated = std::make_unique<Platform::SimulatedAdNetwork>();
        network = simulated.get();
        Platform::AdService::Install(std::move(simulated));
    }

    static Korvel::Economy::IncrementalProperty Property(std::string id, std::int64_t costStep) {
        Korvel::Economy::IncrementalProperty property;
        property.m_Id = std::move(id);
        for (int level = 0; level < 12; ++level) {
            // Costs grow in even steps from zero while the value is one more than the level index.
            // With a step of 10, level 0 costs 0 and gives 1, level 3 costs 30 and gives 4, and
            // the last, level 11, costs 110 and gives 12.
            property.m_Values.push_back({costStep * level, static_cast<float>(level + 1)});
        }
        return property;
    }

    void AuthorTuning() {
        for (std::int32_t value : kCoinValues) {
            // One row per coin level in rising order, so level n is row n - 1: level 3 is row 2
            // and has 25.
            Tuning().m_CoinLevels.push_back({value});
        }
        Tuning().m_MapCostValues = {0.0f, 1000.0f, 5000.0f, 20000.0f};
        // The ids must match those given to the upgrade buttons in MakeGameScreen. The order
        // matters too, because the saved levels are reached by position in SetGates and
        // SetSavedLevel.
        remote->m_IncrementalData.m_List = {Property("AddCoin", 10), Property("Merge", 50), Property("Income", 100)};
    }

    // The coins' riding sound: a looping second of silence, enough to follow its play.
    static std::shared_ptr<const Platform::AudioClip> RidingClip() {
        // Made at the first call and then shared by the coins of all tests in the process, which
        // is fine because the clip is const.
        static const auto clip = std::make_shared<const Platform::AudioClip>("Riding", std::vector<std::int16_t>(1000), 1000);
        return clip;
    }

    void RegisterPrefabs() {
        Platform::PrefabRegistry& prefabs = engine.GetPrefabs();
        prefabs.Register("Coin", [this](Platform::GameObject& root) {
            auto& coin = MakeRider<Korvel::Track::CoinController>(root);
            Platform::GameObject& models = Platform::GameObject::Create("Models", &root.GetTransform());
            for (int level = 1; level <= Korvel::Track::CoinController::kMaxLevel; ++level) {
                Platform::GameObject::Create("Level" + std::to_string(level), &models.GetTransform()).SetActive(false);
            }
            coin.m_MeshPlaceHolder = &models;
            coin.m_SpeedUpFeedbacks = &Recorded("SpeedUp", &root.GetTransform());
            coin.m_SpeedDownFeedbacks = &Recorded("SpeedDown", &root.GetTransform());
            coin.m_MergeFeedbacks = &Recorded("Merge", &root.GetTransform());
            coin.m_MergeSpawnFeedbacks = &Recorded("MergeSpawn", &root.GetTransform());
            auto& sound = root.AddComponent<Platform::AudioSource>();
            sound.SetClip(RidingClip());
            sound.SetLoop(true);
            coin.m_AudioSource = &sound;
        });
        prefabs.Register("SpecialCoin", [](Platform::GameObject& root) {
            auto& coin = MakeRider<Korvel::Track::SpecialCoin>(root);
            coin.m_SplineController->m_EndBehaviour = Platform::SplineEndBehaviour::Loop;
            coin.m_SpeedMultiplier = 1.5f;
        });
        prefabs.Register("IncomeTxt", [](Platform::GameObject& root) {
            auto& text = root.AddComponent<Korvel::Track::IncomeTxtController>();
            text.m_Canvas = &Platform::GameObject::Create("Canvas", &root.GetTransform());
            text.m_TextMesh = &Label("Amount", text.m_Canvas->GetTransform());
        });
    }

    // A body tagged "Coin" that rides a path: its follower, a small trigger sphere, its coin.
    template <class C>
    static C& MakeRider(Platform::GameObject& root) {
        root.SetTag("Coin");
        root.SetLayer(kCoinLayer);
        // The follower and the trigger body go on before the coin component, so both are present
        // on the object when the coin is added.
        auto& follower = root.AddComponent<Platform::SplineFollower>();
        auto& body = root.AddComponent<Platform::SphereCollider>();
        body.m_IsTrigger = true;
        body.m_Radius = kCoinRadius;
        auto& coin = root.AddComponent<C>();
        coin.m_SplineController = &follower;
        return coin;
    }

    // A manager that registers itself in Awake and that others find and call, but whose own
    // start-up (the level manager's autosave) never runs.
    template <class T>
    static T& Dormant(const std::string& name) {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        // The order is the point here. On an active object AddComponent would start the manager
        // before it could be disabled. Inactive first, then disabled, then active lets Awake run
        // while the manager stays switched off.
        object.SetActive(false);
        T& manager = object.AddComponent<T>();
        manager.SetEnabled(false);
        object.SetActive(true);
        return manager;
    }

    void MakeManagers() {
        Platform::GameObject::Create("EventManager").AddComponent<Korvel::Core::EventManager>();
        incremental = &Platform::GameObject::Create("IncrementalManager").AddComponent<Korvel::Economy::IncrementalManager>();
        levels = &Dormant<Korvel::Flow::LevelManager>("LevelManager");
        // The game manager registers at its first lookup, not in Awake: it is looked up before it
        // is switched off, so its level loop never starts.
        game = &Platform::GameObject::Create("GameManager").AddComponent<Korvel::Flow::GameManager>();
        EXPECT_EQ(Korvel::Flow::GameManager::Instance(), game);
        game->SetEnabled(false);
        game->m_State = Korvel::Flow::GameManager::State::Playing;
        ads = &Platform::GameObject::Create("AdsManager").AddComponent<Korvel::Ads::AdsManager>();
        ads->m_RewardedSuccessFeedbacks = &Recorded("RewardedSuccess", &ads->GetTransform());
    }

    void MakePlayerController() {
        Platform::GameObject& object = Platform::GameObject::Create("PlayerController");
        // Kept inactive so the controller does not start before its settings are complete.
        // m_CoinDefaultSpeed is still open at the end of this function; the constructor sets it
        // once a spiral exists to measure.
        object.SetActive(false);
        tapper = &object.AddComponent<Korvel::Track::PlayerController>();
        tapper->m_CoinTapMultiplierSpeed = 2.0f;
        tapper->m_DelayDefaultSpeed = 1.0f;
        tapper->m_DelayTutorial = 3.0f;
        tapper->m_CameraSwipeSpeed = 0.5f;
        tapper->m_TapFeedbacks = &Recorded("Tap", &object.GetTransform());
    }

    void MakeMapManager() {
        Platform::GameObject& object = Platform::GameObject::Create("MapManager");
        object.SetActive(false);
        mapManager = &object.AddComponent<Korvel::Track::MapManager>();
        mapManager->m_MapChangeFeedbacks = &Recorded("MapChange", &object.GetTransform());
        for (const Map& map : maps) {
            // Keeps the order of `maps`, so the manager and the tests mean the same map by the
            // same number.
            mapManager->m_MapList.emplace_back(map.map);
        }
    }

    // ---- one map -------------------------------------------------------------------------------

    static Platform::SplinePath& Path(const std::string& name, Platform::Transform& parent,
                                      const std::vector<glm::vec3>& points) {
        Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
        for (std::size_t i = 0; i < points.size(); ++i) {
            Platform::Transform& point = Platform::GameObject::Create("Point" + std::to_string(i), &object.GetTransform()).GetTransform();
            // Local positions let the path move with its map: a point at x = 6 lies at x = 106 in
            // the map that stands at 100.
            point.SetLocalPosition(points[i]);
        }
        // Added last, because the path gets its points from the children made above and they have
        // to be there first.
        return object.AddComponent<Platform::SplinePath>();
    }

    // Outside in: three turns, the radius shrinking by one unit a turn; it starts on +x.
    static std::vector<glm::vec3> SpiralPoints() {
        std::vector<glm::vec3> points;
        const int count = kTurns * kPointsPerTurn;
        // Runs up to and including `count`, which gives 25 points for 24 pieces, so the last turn
        // is closed. Point 0 is (6, 0, 0); point 2 is a quarter turn on with radius 5.75, so (0,
        // 0, 5.75); point 24 is back on +x with radius 3.
        for (int k = 0; k <= count; ++k) {
            const float angle = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / kPointsPerTurn;
            const float radius = kOuterRadius - (kOuterRadius - kInnerRadius) * static_cast<float>(k) / count;
            points.emplace_back(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        }
        return points;
    }

    // A thin trigger across the spiral at `distance`, facing along it; inactive until opened.
    Platform::GameObject& GateSlot(int index, float distance, const Platform::SplinePath& spiral, Platform::Transform& parent) {
        Platform::GameObject& object = Platform::GameObject::Create("Gate" + std::to_string(index), &parent);
        object.SetActive(false);
        // The pose is used as a world position and rotation below, so the map must already stand
        // in its final place when its gates are made. MakeMap moves the root first for this
        // reason.
        const Platform::SplinePath::Pose pose = spiral.EvaluatePose(distance);
        object.GetTransform().SetPosition(pose.position);
        object.GetTransform().SetRotation(pose.rotation);
        auto& body = object.AddComponent<Platform::BoxCollider>();
        body.m_IsTrigger = true;
        // The thin side lies along the track. At the default speed a coin covers about 85 units in
        // 10 s, or 0.17 units per physics step of 0.02 s. Its sphere is 0.6 across, so it overlaps
        // the gate for several steps and cannot jump over it.
        body.m_Size = glm::vec3(1.0f, 1.0f, 0.05f);
        auto& gate = object.AddComponent<Korvel::Track::InComeGateController>();
        gate.m_Pools.push_back({{}, "IncomeTxt", 3});
        gate.m_InteractFeedbacks = &Recorded("Gate" + std::to_string(index), &object.GetTransform());
        for (int level = 1; level <= kGateLevelFeedbacks; ++level) {
            // Slot 4 gets "Gate4Level1" to "Gate4Level3" besides its plain "Gate4". Entry 0 of the
            // list is the feedback for level 1.
            const std::string label = "Gate" + std::to_string(index) + "Level" + std::to_string(level);
            gate.m_LevelFeedbacks.emplace_back(&Recorded(label, &object.GetTransform()));
        }
        return object;
    }

    Map MakeMap(int index) {
        Map parts;
        Platform::GameObject& root = Platform::GameObject::Create("Map" + std::to_string(index));
        // Inactive from the start, so the parts below can be wired up in any state without
        // running. The map manager decides later which map comes on.
        root.SetActive(false);
        root.GetTransform().SetPosition(glm::vec3(kMapSpacing * static_cast<float>(index), 0.0f, 0.0f));
        parts.map = &root.AddComponent<Korvel::Track::MapController>();
        Platform::Transform& inside = root.GetTransform();
        parts.spiral = &Path("Spiral", inside, SpiralPoints());
        // A straight line along +z at x = 10, outside the spiral's outer radius of 6, so waiting
        // coins do not touch the gates.
        parts.stock = &Path("Stock", inside, {{10.0f, 0.0f, -kStockEnd}, {10.0f, 0.0f, 0.0f}});

        Platform::GameObject& platform = Platform::GameObject::Create("Platform", &inside);
        auto& track = platform.AddComponent<Korvel::Track::PlatformController>();
        parts.map->m_PlatformController = &track;
        parts.track = &track;
        track.m_SpiralSpline = parts.spiral;
        track.m_StockSpline = parts.stock;
        // This name and the next are the ones used in RegisterPrefabs; a mismatch would leave the
        // track unable to spawn its coins.
        track.m_RefCoin = "Coin";
        track.m_RefSpecialCoin = "SpecialCoin";
        track.m_TourTime = kTourTime;
        track.m_AddCoinAbolutePos = kEntry;
        track.m_MinDistance = kMinDistance;
        track.m_StockPos = kStockPos;
        track.m_StockSplineLastPos = kStockEnd;
        // The same figure the constructor gives the tap controller, so the track and the
        // controller start from one speed.
        track.m_CoinCurrentSpeed = parts.spiral->GetLength() / kTourTime;

        Platform::GameObject& gates = Platform::GameObject::Create("Gates", &inside);
        track.m_IncomeGatesPlaceholder = &gates;
        const float length = parts.spiral->GetLength();
        for (int slot = 0; slot < kGateSlots; ++slot) {
            // Each gate stands in the middle of one of twelve equal parts, so none sits on an end
            // of the path. On a spiral of about 85 units the first is near 3.5, beyond kEntry at
            // 1, and the next ones follow about 7 units apart.
            const float distance = length * (static_cast<float>(slot) + 0.5f) / kGateSlots;
            parts.gates.push_back(&GateSlot(slot, distance, *parts.spiral, gates.GetTransform()));
        }
        MakeStages(parts, inside);
        track.m_MergeTarget = &Platform::GameObject::Create("MergeTarget", &inside);
        // Set in local space, so the target floats five units above the centre of its own map.
        track.m_MergeTarget->GetTransform().SetLocalPosition(glm::vec3(0.0f, 5.0f, 0.0f));
        track.m_MergeSpawnPoint = &Platform::GameObject::Create("MergeSpawn", &inside);
        track.m_CameraContainer = &Platform::GameObject::Create("CameraHolder", &inside);
        track.m_CoinPlaceHolder = &Platform::GameObject::Create("Coins", &inside);
        return parts;
    }

    // Stage k: a body under the platform placeholder, two spinning parts and a sky.
    void MakeStages(Map& parts, Platform::Transform& inside) {
        Korvel::Track::PlatformController& track = *parts.track;
        Platform::GameObject& bodies = Platform::GameObject::Create("Stages", &inside);
        track.m_PlatformPlaceholder = &bodies;
        for (int stage = 0; stage < 3; ++stage) {
            Platform::GameObject& body = Platform::GameObject::Create("Stage" + std::to_string(stage), &bodies.GetTransform());
            // Each stage starts hidden, so a test that finds one active knows that the track has
            // shown it.
            body.SetActive(false);
            parts.stages.push_back(&body);
            // Hangs under the map and not under the stage body, so its active state does not
            // depend on which stage is shown.
            Platform::GameObject& spinning = Platform::GameObject::Create("Spin" + std::to_string(stage), &inside);
            Platform::GameObject::Create("PartA", &spinning.GetTransform());
            Platform::GameObject::Create("PartB", &spinning.GetTransform());
            track.m_Platforms.emplace_back(&spinning);
            // The registry owns the material. The pointer kept in `skies` lets a test compare the
            // sky in use with the one for stage k.
            auto& sky = static_cast<Platform::Material&>(engine.GetAssets().Add(std::make_unique<Platform::Material>(), "Skies"));
            parts.skies.push_back(&sky);
            track.m_Skyboxes.emplace_back(&sky);
        }
    }
};

}  // namespace TestSupport
