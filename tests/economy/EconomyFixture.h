#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonScriptableObject.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/loop/Application.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace EconomyTests {

// A running engine with a fresh data folder, the two data assets and the manager on an object
// named "IncrementalManager". The remote table sells AddCoin, Merge and Income (third, as the
// track expects); each level's value is its index + 1.
class EconomyTest : public TestSupport::EngineTest {
protected:
    EconomyTest() {
        char pattern[] = "/tmp/spiral-economy-XXXXXX";
        // mkdtemp fills in the six X's in place and creates the folder, so the pattern has to be a
        // writable array and not a string literal.
        folder = mkdtemp(pattern);
        Platform::Application::SetPersistentDataPath(folder);
        player = &Add<Korvel::Data::PlayerData>();
        player->LoadData();  // the game loads before it saves: here a new game
        log.Clear();
        remote = &Add<Korvel::Data::RemoteVariables>();
        remote->m_IncrementalData.m_List = {Property("AddCoin", {0, 10, 20, 30}), Property("Merge", {0, 50, 60}),
                                            Property("Income", {0, 120, 210, 300, 450, 600})};
        manager = &Platform::GameObject::Create("IncrementalManager").AddComponent<Korvel::Economy::IncrementalManager>();
    }
    ~EconomyTest() override { std::filesystem::remove_all(folder); }

    // Level i pairs costs[i] with the value i + 1: {0, 50, 60} gives (0, 1), (50, 2) and (60, 3).
    // A cost is the price of reaching that level, which is why the first is 0.
    static Korvel::Economy::IncrementalProperty Property(std::string id, const std::vector<std::int64_t>& costs) {
        Korvel::Economy::IncrementalProperty property;
        property.m_Id = std::move(id);
        for (std::size_t level = 0; level < costs.size(); ++level) {
            property.m_Values.push_back({costs[level], static_cast<float>(level + 1)});
        }
        return property;
    }

    static Korvel::Data::Local::IncrementalProperty Saved(std::string id, std::int32_t levelIndex) {
        return {{}, std::move(id), levelIndex};
    }

    Korvel::Economy::IncrementalProperty& PropertyAt(std::size_t index) { return remote->m_IncrementalData.m_List[index]; }
    std::int32_t IndexOf(std::size_t property) { return PropertyAt(property).m_CurrentValueIndex; }
    std::int64_t& Money() { return player->m_Data.m_Currencies.m_Coin.m_Value; }
    std::vector<Korvel::Data::Local::IncrementalProperty>& SavedLevels(std::size_t map) {
        return player->m_Data.m_IncrementalData.m_Maps[map].m_Data;
    }
    std::filesystem::path SavePath() const { return folder / "data.json"; }
    // Saves since the fixture was made, or since the last ForgetSaves.
    int SaveCount() const { return player->SavesThisRun() - savesForgotten; }
    void ForgetSaves() { savesForgotten = player->SavesThisRun(); }

    std::filesystem::path folder;
    int savesForgotten = 0;
    Korvel::Data::PlayerData* player = nullptr;
    Korvel::Data::RemoteVariables* remote = nullptr;
    Korvel::Economy::IncrementalManager* manager = nullptr;

private:
    template <class T>
    T& Add() {
        return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
    }
};

}  // namespace EconomyTests
