#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel::Ads {

// The one place the game reports to the publisher's analytics.
//
//     AnalyticsReporter::SendCustomEvent("rw_speed_boost");
//         level = m_CurrentLevelIndex + 1, "MapID" = m_ActiveMapIndex + 1, then the console line
//         "rw_speed_boost Level" followed by the MapID ("rw_speed_boost Level1").
//     AnalyticsReporter::SendCustomEvent("unlock_new_map", _mapId);
//         the same with "MapID" as given: for a map unlock, the number of the map being unlocked
//         (active map index + 2, taken before the switch).
//     AnalyticsReporter::SendCustomEvent("interstitial_rewarded_success", ConsoleLine::Omit);
//         the interstitial reward pop-up's events go without the console line.
//     AnalyticsReporter::ReportLevelStarted(_levelNumber);    // and ReportLevelCompleted, ReportLevelFailed
//         the one-based level number (level index + 1), no parameters.
//
// Level and map are read from the player record at the moment of sending; with no PlayerData
// asset the custom event is not sent and the error says so.
class AnalyticsReporter {
public:
    enum class ConsoleLine { Write, Omit };

    static constexpr std::string_view kMapIdKey = "MapID";

    static void SendCustomEvent(std::string_view _eventName, ConsoleLine _consoleLine = ConsoleLine::Write);
    static void SendCustomEvent(std::string_view _eventName, std::int32_t _mapId,
                                ConsoleLine _consoleLine = ConsoleLine::Write);

    // A zero-based level or map index as the number a player sees; the largest index stays
    // where it is rather than wrap round to a negative number.
    static std::int32_t OneBased(std::int32_t _index);

    static void ReportLevelStarted(std::int32_t _levelNumber);
    static void ReportLevelCompleted(std::int32_t _levelNumber);
    static void ReportLevelFailed(std::int32_t _levelNumber);
};

}  // namespace Korvel::Ads
