#include "flow/PrestigeStartOver.h"

#include "ads/AnalyticsReporter.h"
#include "core/Logger.h"
#include "data/PlayerData.h"
#include "data/PrestigeProgress.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "economy/PrestigeOffer.h"
#include "flow/GameManager.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::Flow {

namespace {

constexpr std::string_view kTag = "PrestigeStartOver";

const Data::Remote::PrestigeData* Tuning() {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? &remote->m_PrestigeData : nullptr;
}

}  // namespace

double PrestigeStartOver::Offered() {
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    const Data::Remote::PrestigeData* tuning = Tuning();
    if (progress == nullptr || tuning == nullptr) {
        return 1.0;
    }
    return Economy::PrestigeOffer::MultiplierFor(progress->Progress().m_LifetimeEarnings, *tuning);
}

bool PrestigeStartOver::Stands() {
    const Data::PrestigeProgress* progress = Data::PrestigeProgress::Instance();
    const Data::Remote::PrestigeData* tuning = Tuning();
    // Before the file is read the lifetime is not known, and a start over could not be kept; outside
    // play the level would not be set up again from the fresh record.
    const GameManager* game = GameManager::Instance();
    if (progress == nullptr || tuning == nullptr || !progress->IsLoaded() || Data::PlayerData::Instance() == nullptr ||
        game == nullptr || game->m_State != GameManager::State::Playing) {
        return false;
    }
    return Economy::PrestigeOffer::Stands(progress->Progress().m_LifetimeEarnings, progress->Multiplier(), *tuning);
}

Data::Local::GameData PrestigeStartOver::FreshRecord(const Data::Local::GameData& _played) {
    Data::Local::GameData fresh;
    fresh.m_Settings = _played.m_Settings;
    fresh.m_CurrentLevelIndex = _played.m_CurrentLevelIndex;
    fresh.m_CurrentInterPopUpRankIndex = _played.m_CurrentInterPopUpRankIndex;
    return fresh;
}

bool PrestigeStartOver::Accept() {
    if (!Stands()) {
        return false;
    }
    Data::PrestigeProgress& progress = *Data::PrestigeProgress::Instance();
    const double multiplier = Offered();
    // Sent from the game that ends, so the event carries the level and map it ended on.
    Ads::AnalyticsReporter::SendCustomEvent("prestige");
    // The multiplier is on disk before the progress that paid for it is cleared.
    progress.StartOver(multiplier);
    InstallFreshRecord();
    s_Settling = true;
    GameManager::Instance()->m_State = GameManager::State::StartingOver;
    Core::Logger::Log(kTag, "started over for an income multiplier of x" + UI::DisplayNumbers::Amount(multiplier));
    return true;
}

void PrestigeStartOver::SettleAfterLevelCleared() {
    if (!s_Settling) {
        return;
    }
    s_Settling = false;
    InstallFreshRecord();
}

void PrestigeStartOver::InstallFreshRecord() {
    Data::PlayerData& player = *Data::PlayerData::Instance();
    player.m_Data = FreshRecord(player.m_Data);
    player.SaveData();
    if (Economy::IncrementalManager* economy = Economy::IncrementalManager::Instance()) {
        economy->Init();
    }
}

}  // namespace Korvel::Flow
