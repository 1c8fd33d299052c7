#include "flow/TimeAway.h"

#include <algorithm>

#include "core/Logger.h"
#include "data/LastSeen.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "platform/loop/WallTime.h"
#include "track/MapManager.h"
#include "ui/DisplayNumbers.h"
#include "ui/WelcomeBackPopUp.h"

namespace Korvel::Flow {

namespace {

constexpr std::string_view kTag = "TimeAway";
// A glance at another window pays its seconds quietly; from a minute away the player is greeted.
constexpr double kLeastSecondsGreeted = 60.0;

}  // namespace

std::optional<Data::TimeAwayEarnings::Pay> TimeAway::OnStart() {
    Data::LastSeen* seen = Data::LastSeen::Instance();
    if (seen == nullptr) {
        return std::nullopt;
    }
    return PayFrom(seen->LoadLastSeen(Platform::WallTime::Now()));
}

void TimeAway::OnPause() { RememberNow(); }

std::optional<Data::TimeAwayEarnings::Pay> TimeAway::OnResume() {
    Data::LastSeen* seen = Data::LastSeen::Instance();
    if (seen == nullptr || !seen->IsLoaded()) {
        return std::nullopt;  // the start has not paid yet, and pays this time too
    }
    return PayFrom(seen->Last());
}

void TimeAway::Remember() {
    Data::LastSeen* seen = Data::LastSeen::Instance();
    const Data::PlayerData* player = Data::PlayerData::Instance();
    if (seen != nullptr && player != nullptr) {
        seen->Remember(Platform::WallTime::Now(), BaseRate(player->m_Data));
    }
}

void TimeAway::RememberNow() {
    Remember();
    if (Data::LastSeen* seen = Data::LastSeen::Instance()) {
        seen->Flush();
    }
}

float TimeAway::BaseRate(const Data::Local::GameData& _record) {
    if (const Track::MapManager* maps = Track::MapManager::Instance(); maps != nullptr && maps->IsActiveAndEnabled()) {
        return maps->BaseRateOfAllMaps();
    }
    // Before the maps are up, the rate noted when the game was last seen; the stored rates
    // (the shown ones, a tap's or a boost's included) are the most it can be, whatever the
    // file says.
    const float stored = Track::MapManager::RatesOf(_record).all;
    const Data::LastSeen* seen = Data::LastSeen::Instance();
    const std::optional<float> noted = seen != nullptr ? seen->BaseRate() : std::nullopt;
    return noted ? std::min(*noted, stored) : stored;
}

std::optional<Data::TimeAwayEarnings::Pay> TimeAway::PayFrom(std::optional<double> _lastSeen) {
    Data::PlayerData* player = Data::PlayerData::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (player == nullptr || remote == nullptr) {
        return std::nullopt;
    }
    const double now = Platform::WallTime::Now();
    const float rate = BaseRate(player->m_Data);
    const Data::TimeAwayEarnings::Pay pay = Data::TimeAwayEarnings::For(_lastSeen, now, rate, remote->m_TimeAwayData);
    if (_lastSeen && now < *_lastSeen) {
        Core::Logger::LogWarning(kTag, "the clock reads earlier than when the game was last seen; the time away pays nothing");
    }
    // The time is noted before the money is saved: a crash between the two loses this pay rather
    // than paying it twice.
    RememberNow();
    if (pay.amount <= 0) {
        return pay;
    }
    player->IncreaseCoin(pay.amount);
    player->SaveData();
    Core::Logger::Log(kTag, "away " + UI::DisplayNumbers::Duration(pay.seconds) + ", paid " + std::to_string(pay.amount));
    UI::WelcomeBackPopUp* popUp = UI::WelcomeBackPopUp::Instance();
    if (popUp != nullptr && pay.seconds >= kLeastSecondsGreeted) {
        popUp->Show(pay.seconds, pay.amount);
    }
    return pay;
}

}  // namespace Korvel::Flow
