/*
 * Sends game events to the analytics service, with level and map numbers for custom events based
 * on the player record. The shorter SendCustomEvent fills in the active map and hands on to the
 * longer one, which reads the level, sends the event and then writes the console line if asked.
 * The level reports pass their number straight through and need no player record.
 */
#include "ads/AnalyticsReporter.h"

#include <limits>
#include <string>

#include "core/Logger.h"
#include "data/PlayerData.h"
#include "platform/log/Log.h"
#include "platform/services/AnalyticsService.h"

namespace Korvel::Ads {

namespace {

constexpr std::string_view kTag = "AnalyticsReporter";

Data::PlayerData* Player(std::string_view _eventName) {
    Data::PlayerData* player = Data::PlayerData::Instance();
    if (player == nullptr) {
        Core::Logger::LogError(kTag, "the event " + std::string(_eventName) +
                                         " is not sent: no PlayerData asset in Programming/Assets to read the level and map from");
    }
    return player;
}

}  // namespace

std::int32_t AnalyticsReporter::OneBased(std::int32_t _index) {
    // Index 0 gives 1. At the largest value the addition would overflow a signed integer, which is
    // undefined behaviour.
    return _index == std::numeric_limits<std::int32_t>::max() ? _index : _index + 1;
}

void AnalyticsReporter::SendCustomEvent(std::string_view _eventName, ConsoleLine _consoleLine) {
    // Stopping here when the record is missing means the error is logged once, not again by the
    // longer overload.
    if (const Data::PlayerData* player = Player(_eventName)) {
        SendCustomEvent(_eventName, OneBased(player->m_Data.m_ActiveMapIndex), _consoleLine);
    }
}

void AnalyticsReporter::SendCustomEvent(std::string_view _eventName, std::int32_t _mapId, ConsoleLine _consoleLine) {
    const Data::PlayerData* player = Player(_eventName);
    if (player == nullptr) {
        return;
    }
    const std::int32_t level = OneBased(player->m_Data.m_CurrentLevelIndex);
    Platform::AnalyticsService::CustomEvent(_eventName, level,
                                            Platform::AnalyticsService::NewParameters().Set(kMapIdKey, _mapId));
    if (_consoleLine == ConsoleLine::Write) {
        // The number printed is the map's: at level index 4 on map index 1 the service receives
        // level 5, while this line ends in "Level2".
        Platform::Log::Info(std::string(_eventName) + " Level" + std::to_string(_mapId));
    }
}

void AnalyticsReporter::ReportLevelStarted(std::int32_t _levelNumber) { Platform::AnalyticsService::LevelStarted(_levelNumber); }

void AnalyticsReporter::ReportLevelCompleted(std::int32_t _levelNumber) {
    Platform::AnalyticsService::LevelCompleted(_levelNumber);
}

void AnalyticsReporter::ReportLevelFailed(std::int32_t _levelNumber) { Platform::AnalyticsService::LevelFailed(_levelNumber); }

}  // namespace Korvel::Ads
