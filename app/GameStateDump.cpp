#include "app/GameStateDump.h"

#include <nlohmann/json.hpp>

#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"

using Korvel::Managers::GameManager;

std::string GameStateDump::ToJson() {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    if (GameManager* game = GameManager::Instance()) {
        dump["state"] = std::string(GameManager::ToString(game->m_State));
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
