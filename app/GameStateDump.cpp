/*
 * Builds a snapshot of the running game by reading the state its managers hold at the moment of
 * the call. ToJson looks up one manager after another and adds that manager's keys. MapsOf joins
 * the save's records with the track list and the screen's labels by map index, and FeedbackOf
 * turns lists of names and values into objects through ObjectOf. Ordered JSON keeps keys in the
 * order they are added, so moving a statement moves its key in the text.
 */
#include "app/GameStateDump.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"
#include "platform/feedback/FeedbackSummary.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "ui/CoinSec.h"
#include "ui/GameScreen.h"

using Korvel::Flow::GameManager;

namespace {

// Per map: what its record holds and, for a map whose track exists, what rides and waits.
nlohmann::ordered_json MapsOf(const Korvel::Data::Local::GameData& data) {
    const auto* maps = Korvel::Track::MapManager::Instance();
    const auto* screen = Korvel::UI::GameScreen::Instance();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The save's records set the length of the list; the labels and tracks may be fewer or absent,
    // hence the bounds checks on both. With three records and two entries in m_MapList, the third
    // map still gets its record keys but none from "riding" to "merging".
    for (std::size_t i = 0; i < data.m_MapsData.size(); ++i) {
        const auto& record = data.m_MapsData[i];
        nlohmann::ordered_json map = {{"coinCounts", record.m_CoinListWithCount}, {"rate", record.m_SecCoinValue},
                                      {"mergeLevelIndex", record.m_MergeLevelIndex}};
        if (screen != nullptr && i < screen->m_CoinSecList.size()) {
            // The order of the tests matters: the label, then its text component, must be there
            // before m_Text is read.
            if (const Korvel::UI::CoinSec* label = screen->m_CoinSecList[i].Get(); label != nullptr && label->m_CoinSecTxt) {
                map["rateLabel"] = label->m_CoinSecTxt->m_Text;
            }
        }
        const Korvel::Track::MapController* controller =
            maps != nullptr && i < maps->m_MapList.size() ? maps->m_MapList[i].Get() : nullptr;
        // Leaving these keys out keeps a map without a track distinct from one whose track has no
        // coins, which reports "riding" as 0.
        if (const Korvel::Track::PlatformController* track = controller != nullptr ? controller->m_PlatformController.Get() : nullptr) {
            map["riding"] = track->m_ActiveCoins.size();
            map["waiting"] = track->m_DeActiveCoins.size();
            map["gates"] = track->GateCount();
            map["speedBoost"] = track->m_SpeedBoost;
            map["incomeBoost"] = track->m_IncomeBoost;
            map["specialCoinBoost"] = track->m_SpecialCoinBoost;
            map["merging"] = track->m_MergeBolean;
        }
        list.push_back(std::move(map));
    }
    return list;
}

// Keeps the order of the pairs; a name that came twice would end with its last value. Starting
// from object() makes an empty list come out as {} rather than null.
template <class T>
nlohmann::ordered_json ObjectOf(const std::vector<std::pair<std::string, T>>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) {
        object[name] = value;
    }
    return object;
}

// What the player has heard, felt and seen move since the run began.
nlohmann::ordered_json FeedbackOf(const Platform::FeedbackSummary& summary) {
    nlohmann::ordered_json feedback = {{"sounds", ObjectOf(summary.m_SoundsStarted)},
                                       {"haptics", ObjectOf(summary.m_HapticCalls)},
                                       {"motion", ObjectOf(summary.m_MotionSteps)}};
    // Only a run with a sound output that keeps a clock knows when a sound began in what it played.
    if (summary.m_OutputClock) {
        feedback["outputClock"] = *summary.m_OutputClock;
        feedback["lastStarted"] = ObjectOf(summary.m_LastSoundStarts);
    }
    return feedback;
}

}  // namespace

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
        dump["maps"] = MapsOf(data);
    }
    if (const auto* screen = Korvel::UI::GameScreen::Instance()) {
        dump["popUpTimeMultiplier"] = screen->m_TimeMultiplier;
        // Which boost buttons a player can press now (hidden while their boost runs, shown but not
        // pressable through its cooldown).
        const auto shown = [](const auto& button) {
            // A button that is not set counts as not shown, and is tested first because the other
            // two calls go through it.
            return button && button->GetGameObject().IsActiveInHierarchy() && button->IsInteractable();
        };
        dump["boostButtons"] = {{"speed", shown(screen->m_SpeedBoostBtn)},
                                {"income", shown(screen->m_IncomeBoostBtn)},
                                {"specialCoin", shown(screen->m_AddSpecialCoinBtn)}};
    }
    if (const auto* ads = Korvel::Ads::AdsManager::Instance()) {
        dump["interstitialTimer"] = ads->m_InterstitialTimer;
    }
    if (Korvel::Economy::IncrementalManager* economy = Korvel::Economy::IncrementalManager::Instance()) {
        nlohmann::ordered_json properties = nlohmann::ordered_json::array();
        for (const auto& property : economy->m_IncrementalProperties()) {
            // The two pairs become one object in the array: an m_Id of "AddCoin" at index 2 adds
            // {"id": "AddCoin", "levelIndex": 2}.
            properties.push_back({{"id", property.m_Id}, {"levelIndex", property.m_CurrentValueIndex}});
        }
        dump["properties"] = std::move(properties);
    }
    // Needs no manager, so even a dump taken before start-up has this key.
    dump["feedback"] = FeedbackOf(Platform::FeedbackSummary::Take());
    return dump.dump(2) + "\n";
}
