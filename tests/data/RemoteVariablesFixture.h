/*
 * Gives tests a RemoteVariables asset filled in code and registered with the engine, next to an
 * in-memory store installed as the remote configuration service. A test puts texts into remote,
 * calls a method of variables, then compares records through Members. Both pointers only observe:
 * the service owns the store and the asset registry owns the asset.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SingletonScriptableObject.h"
#include "data/RemoteVariables.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/json/Json.h"
#include "platform/services/InMemoryRemoteConfigStore.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineFixture.h"

namespace DataTests {

// A RemoteVariables asset with authored values that differ from a new record's, and an
// in-memory remote-configuration store the test fills.
class RemoteVariablesTest : public TestSupport::EngineTest {
protected:
    RemoteVariablesTest() {
        auto store = std::make_unique<Platform::InMemoryRemoteConfigStore>();
        // Taken before the move below, which leaves the unique_ptr null.
        remote = store.get();
        Platform::RemoteConfigService::Install(std::move(store));
        variables = &static_cast<Korvel::Data::RemoteVariables&>(engine.GetAssets().Add(
            std::make_unique<Korvel::Data::RemoteVariables>(), Korvel::Core::kAssetFolder));
        Author(*variables);
    }
    // Uninstalls the store so that its texts don't reach the next test in the process.
    ~RemoteVariablesTest() override { Platform::RemoteConfigService::Install(nullptr); }

    // Pairs each cost with its 1-based level as the value: costs 0, 10, 12 become (0, 1), (10, 2),
    // (12, 3). The remaining members keep their defaults.
    static Korvel::Economy::IncrementalProperty Property(std::string id, std::vector<std::int64_t> costs) {
        Korvel::Economy::IncrementalProperty property;
        property.m_Id = std::move(id);
        for (std::size_t level = 0; level < costs.size(); ++level) {
            property.m_Values.push_back({costs[level], static_cast<float>(level + 1)});
        }
        return property;
    }

    // Expects a new asset: the coin levels are appended, so a second call would leave 20 of them,
    // while the other tables are assigned.
    static void Author(Korvel::Data::RemoteVariables& asset) {
        auto& parameters = asset.m_Parameters;
        parameters.m_MapMultiply = 4.0f;
        parameters.m_TargetFrame = 30;
        parameters.m_StartLevel = 2;
        parameters.m_StartLoopLevel = 2;
        parameters.m_BtnCollectShowDelay = 2.5f;
        parameters.m_ChanceMeterIndicatorSpeed = 1.5f;
        for (int amount : {5, 18, 63, 220, 770, 2700, 9450, 33000, 115000, 400000}) {
            parameters.m_CoinLevels.push_back({amount});
        }
        parameters.m_MapCostValues = {0.0f, 500.0f, 9000.0f, 100000.0f};
        parameters.m_SpeedBoostCoolDown = 41.0f;
        parameters.m_IncomeBoostCoolDown = 42.0f;
        parameters.m_SpecialCoinCoolDown = 43.0f;
        parameters.m_SpeedBoostDuration = 11.0f;
        parameters.m_IncomeBoostDuration = 12.0f;
        parameters.m_SpecialCoinDuration = 13.0f;
        parameters.m_PopUpDelay = 44.0f;
        parameters.m_InterstitialCooldown = 35.0f;
        parameters.m_RateUsCooldown = 90.0f;
        parameters.m_StartInterstitialCooldown = 50.0f;
        asset.m_IncrementalData.m_List = {Property("AddCoin", {0, 10, 12}), Property("Merge", {0, 50, 60, 70}),
                                          Property("Income", {0, 120, 210})};
        asset.m_LevelOrderData.m_LevelList = {"Level1", "Level2", "Level3"};
        // Tests index this list by position, with Parameters at 0 and Incremental at 1, so the
        // order must stay.
        asset.m_OutPuts = {{"Parameters", ""}, {"Incremental", ""}, {"LevelOrder", ""}, {"TimeAway", ""}, {"Prestige", ""}};
    }

    // A record's written members, to compare records member by member.
    template <class R>
    static nlohmann::json Members(const R& record) {
        // Goes through the game's own JSON writer, so a member the writer leaves out is not
        // compared. Parsed objects compare by member name, not by the order of the text.
        return nlohmann::json::parse(Platform::Json::Write(record));
    }

    // Use it only while the store made in the constructor is still installed.
    Platform::InMemoryRemoteConfigStore* remote = nullptr;
    Korvel::Data::RemoteVariables* variables = nullptr;
};

}  // namespace DataTests
