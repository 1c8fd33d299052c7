#include "app/GameStateDump.h"

#include <array>

#include <nlohmann/json.hpp>

#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"

namespace {

using Korvel::Managers::GameManager;

std::string StateName(GameManager::State state) {
    static constexpr std::array<const char*, 12> kNames = {
        "Initializing", "Awaiting", "ClearingLevel", "LevelSetingUp", "WaitingTapToPlay", "WaitingPlayerAct",
        "Playing",      "Finishing", "Completed",    "Failed",        "NextLevel",        "RestartLevel"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace

std::string GameStateDump::ToJson() {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    if (GameManager* game = GameManager::Instance()) {
        dump["state"] = StateName(game->m_State);
    }
    if (Korvel::Data::PlayerData* player = Korvel::Data::PlayerData::Instance()) {
        const auto& data = player->m_Data;
        dump["levelIndex"] = data.m_CurrentLevelIndex;
        dump["money"] = data.m_Currencies.m_Coin.m_Value;
        dump["runMoney"] = data.m_InGameCurrencies.m_Coin.m_Value;
        dump["activeMap"] = data.m_ActiveMapIndex;
        dump["lastMap"] = data.m_LastMapIndex;
    }
    if (Korvel::Economy::IncrementalManager* economy = Korvel::Economy::IncrementalManager::Instance()) {
        nlohmann::ordered_json properties = nlohmann::ordered_json::array();
        for (const auto& property : economy->m_IncrementalProperties()) {
            properties.push_back({{"id", property.m_Id}, {"levelIndex", property.m_CurrentValueIndex}});
        }
        dump["properties"] = std::move(properties);
    }
    return dump.dump(2) + "\n";
}
