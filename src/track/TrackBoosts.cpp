/*
 * Runs each boost as a timed routine on the owning component. Request shows an advertisement and
 * calls Start on its success callback; Start looks up the kind's row and launches Run, which
 * raises the flag, counts down frame by frame, lowers the flag and announces the cooldown. The
 * flags are references to the track's own, so they also serve as the record of what is running.
 */
#include "track/TrackBoosts.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/AnalyticsReporter.h"
#include "data/RemoteVariables.h"
#include "platform/loop/Time.h"
#include "platform/object/Ref.h"
#include "track/TrackListener.h"

namespace Korvel::Track {

namespace {

using Parameters = Data::Remote::Parameters;

TrackListener* Hud() { return TrackListener::Current(); }

}  // namespace

struct TrackBoosts::Row {
    BoostKind kind;
    float Parameters::*duration;
    float Parameters::*cooldown;
    std::string_view event;
    std::string_view routine;
};

// Rows are indexed by the BoostKind value, so their order must match the enum's.
const TrackBoosts::Row TrackBoosts::kRows[kBoostKindCount] = {
    {BoostKind::Speed, &Parameters::m_SpeedBoostDuration, &Parameters::m_SpeedBoostCoolDown, "rw_speed_boost", "IESpeedBoost"},
    {BoostKind::Income, &Parameters::m_IncomeBoostDuration, &Parameters::m_IncomeBoostCoolDown, "rw_income_boost",
     "IEIncomeBoost"},
    {BoostKind::SpecialCoin, &Parameters::m_SpecialCoinDuration, &Parameters::m_SpecialCoinCoolDown, "rw_special_coin",
     "IEAddSpecialCoin"},
};

TrackBoosts::TrackBoosts(Platform::Component& _owner, Flags _flags, Effects _effects)
    : m_Owner(_owner), m_Flags(_flags), m_Effects(std::move(_effects)) {}

bool& TrackBoosts::FlagOf(BoostKind _kind) const {
    switch (_kind) {
        case BoostKind::Speed: return m_Flags.speed;
        case BoostKind::Income: return m_Flags.income;
        case BoostKind::SpecialCoin: break;
    }
    return m_Flags.specialCoin;
}

bool TrackBoosts::IsRunning(BoostKind _kind) const { return FlagOf(_kind); }

void TrackBoosts::Request(BoostKind _kind) {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr || IsRunning(_kind)) {
        return;  // no advertisement for a boost that is already running
    }
    const Platform::Ref<Platform::Component> owner(&m_Owner);
    ads->ShowRewarded(
        [this, owner, _kind] {
            // The callback can arrive after the owner is gone, so the reference is checked before
            // this object is used.
            if (owner.Get() != nullptr) {
                Start(_kind);
                Ads::AnalyticsReporter::SendCustomEvent(kRows[static_cast<std::size_t>(_kind)].event);
            }
        },
        [] {}, [] {});
}

void TrackBoosts::Start(BoostKind _kind) {
    const Row& row = kRows[static_cast<std::size_t>(_kind)];
    if (!IsRunning(_kind)) {
        m_Owner.StartRoutine(Run(row), std::string(row.routine));
    }
}

Platform::Routine TrackBoosts::Run(const Row& _row) {
    TrackListener* hud = Hud();
    // With no listener the boost ends here, before its flag or effects are touched.
    if (hud == nullptr) {
        co_return;
    }
    hud->BoostStarted(_row.kind);
    m_Effects.begin(_row.kind);
    FlagOf(_row.kind) = true;
    m_Effects.flagsChanged();
    float elapsed = 0.0f;
    // The duration is read again on each pass, so a changed remote value lengthens or shortens a
    // running boost. At zero the loop is skipped and the boost ends at once.
    while (elapsed < Data::RemoteVariables::Parameter(_row.duration)) {
        elapsed += Platform::Time::DeltaTime();
        // The listener can change or go between frames, so it is fetched anew after each wait; the
        // time counts on without one.
        if ((hud = Hud()) != nullptr) {
            hud->BoostCountdown(_row.kind, Data::RemoteVariables::Parameter(_row.duration) - elapsed);
        }
        co_await Platform::NextFrame();
    }
    FlagOf(_row.kind) = false;
    m_Effects.end(_row.kind);
    if ((hud = Hud()) == nullptr) {
        co_return;
    }
    hud->BoostEnded(_row.kind);
    m_Effects.flagsChanged();
    const auto* remote = Data::RemoteVariables::Instance();
    // Without remote variables the cooldown is announced as 0.
    hud->BoostCoolingDown(_row.kind, remote != nullptr ? remote->m_Parameters.*_row.cooldown : 0.0f);
}

}  // namespace Korvel::Track
