/*
 * Checks when the level manager saves the player data and how it reacts to low memory. Each test
 * has its own data folder and one manager on its own object, and counts saves through the player
 * data. The first step runs the manager's start hook, from which the autosave time is measured.
 * Shutting down or going inactive also saves, without waiting for the autosave.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "flow/LevelManager.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace FlowTests {
namespace {

using Korvel::Flow::LevelManager;

// A level manager on its own object with the player data in a fresh data folder; frames of 1/60 s.
class LevelManagerTest : public TestSupport::EngineTest {
protected:
    // The order matters: the data path is set before the load so that loading and saving use the
    // new folder, and the manager comes last, when the player data is already in place. Clearing
    // the log drops what the load wrote. The engine's assets own the player data; the pointer here
    // only refers to it.
    LevelManagerTest() {
        // mkdtemp writes the unique name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/spiral-level-XXXXXX";
        folder = mkdtemp(pattern);
        Platform::Application::SetPersistentDataPath(folder);
        auto asset = std::make_unique<Korvel::Data::PlayerData>();
        asset->SetName("PlayerData");
        player = &static_cast<Korvel::Data::PlayerData&>(
            engine.GetAssets().Add(std::move(asset), Korvel::Core::kAssetFolder));
        player->LoadData();  // the game loads before it saves: here a new game
        log.Clear();
        manager = &Platform::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    }
    ~LevelManagerTest() override { std::filesystem::remove_all(folder); }

    int Saves() const { return player->SavesThisRun(); }
    // Reads the file instead of the object in memory, so it proves the setting was written out.
    // Call it only after a save: a missing file or key makes the JSON library throw.
    bool SavedHapticOn() const {
        std::ifstream in(folder / "data.json");
        return nlohmann::json::parse(in).at("m_Settings").at("m_IsHapticOn").get<bool>();
    }

    static constexpr int kFramesPerSecond = 60;
    std::filesystem::path folder;
    Korvel::Data::PlayerData* player = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, SavesEveryTwoSecondsOfGameTimeFromItsStartAndOnceMoreWhenItGoesInactive) {
    Step();  // the start hook starts the autosave
    for (int save = 1; save <= 5; ++save) {
        // Stops one frame short of the two seconds, so 119 frames bring no save and the 120th
        // does. The step before the loop is not counted.
        Step(2 * kFramesPerSecond - 1);
        EXPECT_EQ(Saves(), save - 1) << "just before " << 2 * save << " s";
        Step();
        EXPECT_EQ(Saves(), save) << "at " << 2 * save << " s";
    }

    manager->GetGameObject().SetActive(false);
    // Five autosaves and the one made at once on going inactive. The four seconds that follow
    // would hold two more if the autosave were still running.
    EXPECT_EQ(Saves(), 6);
    Step(4 * kFramesPerSecond);
    EXPECT_EQ(Saves(), 6);
}

TEST_F(LevelManagerTest, TheAutosaveFollowsScaledGameTime) {
    Step();
    Platform::Time::SetTimeScale(0.5f);
    // At half speed two seconds of game time take four real ones, so the save comes at frame 240
    // and not yet at 239.
    Step(4 * kFramesPerSecond - 1);
    EXPECT_EQ(Saves(), 0);
    Step();
    EXPECT_EQ(Saves(), 1);
}

TEST_F(LevelManagerTest, TheApplicationShuttingDownSavesOnce) {
    // One second is too short for an autosave, so the single save counted comes from the shutdown.
    Step(kFramesPerSecond);
    engine.Shutdown();

    EXPECT_EQ(Saves(), 1);
}

TEST_F(LevelManagerTest, LowMemoryTurnsHapticsOffAndTheNextAutosaveKeepsIt) {
    Step();
    ASSERT_TRUE(player->m_Data.m_Settings.m_IsHapticOn);
    Platform::Application::NotifyLowMemory();

    // Holds right after the notice, with no frame in between; the file follows at the next
    // autosave.
    EXPECT_FALSE(player->m_Data.m_Settings.m_IsHapticOn);
    Step(2 * kFramesPerSecond);
    ASSERT_EQ(Saves(), 1);
    EXPECT_FALSE(SavedHapticOn());
}

TEST_F(LevelManagerTest, AnInactiveManagerNoLongerHearsLowMemory) {
    Step();
    manager->GetGameObject().SetActive(false);
    Platform::Application::NotifyLowMemory();
    EXPECT_TRUE(player->m_Data.m_Settings.m_IsHapticOn);

    // Hearing starts again as soon as the object is active, without a step in between.
    manager->GetGameObject().SetActive(true);
    Platform::Application::NotifyLowMemory();
    EXPECT_FALSE(player->m_Data.m_Settings.m_IsHapticOn);
}

}  // namespace
}  // namespace FlowTests
