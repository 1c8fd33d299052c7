#include "track/PlatformController.h"

#include <algorithm>

#include "core/Utilities.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "track/CoinController.h"
#include "track/SpecialCoin.h"
#include "track/TapSpeed.h"
#include "track/TrackListener.h"

namespace Korvel::Track {

namespace {

// Gives null while the remote variables do not exist, so callers choose their own fallback, such
// as a multiplier of 1 or a cooldown of 0.
const Data::Remote::Parameters* Tuning() {
    auto* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? &remote->m_Parameters : nullptr;
}

TrackListener* Hud() { return TrackListener::Current(); }

// Drops references to coins that no longer exist, so no list ever hands out a dead coin.
void Prune(std::vector<Platform::Ref<CoinController>>& coins) {
    std::erase_if(coins, [](const Platform::Ref<CoinController>& coin) { return !coin; });
}

}  // namespace

float PlatformController::m_SpeedBoostDuration() const {
    // Read from the tuning on each call rather than stored, so a countdown that is already running
    // follows a changed value.
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpeedBoostDuration);
}

float PlatformController::m_IncomeBoostDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_IncomeBoostDuration);
}

float PlatformController::m_SpecialCoinDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpecialCoinDuration);
}

// Gives this map's entry in the save, or null when there is no player data, the index is negative
// or the save lists fewer maps. Writes through the pointer change the save data in memory; the
// file changes when SaveData is called.
Data::Local::MapData* PlatformController::MapRecord() const {
    auto* player = Data::PlayerData::Instance();
    if (player == nullptr || m_MapIndex < 0) {
        return nullptr;
    }
    auto& maps = player->m_Data.m_MapsData;
    return static_cast<std::size_t>(m_MapIndex) < maps.size() ? &maps[static_cast<std::size_t>(m_MapIndex)] : nullptr;
}

float PlatformController::GateCount() const {
    const auto* incremental = Economy::IncrementalManager::Instance();
    return incremental != nullptr ? incremental->SavedValue(m_MapIndex, kIncomePropertyIndex) : 0.0f;
}

int PlatformController::GateSlotCount() const { return m_Stage.GateSlotCount(); }

void PlatformController::OnEnable() {
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->onPropertyUpgraded.Add(this, &PlatformController::OnIncrementalUpdate);
    }
    if (TrackListener* hud = Hud()) {
        hud->TrackShown(*this, true);
    }
    if (m_IsSetUp) {
        RefreshCoinValues();
    }
    IECheckCoin();
    MergeChecker();
    SoundChecker();
    // The sky is the shown map's: a map shown again puts its own stage's sky back at once.
    if (m_IsSetUp) {
        m_Stage.SetSky(static_cast<std::size_t>(TrackStage::StageOf(GateCount())));
    }
    if (TapSpeed* tapper = TapSpeed::Current()) {
        tapper->FollowCamera(m_CameraContainer);
    }
}

void PlatformController::OnDisable() {
    if (TrackListener* hud = Hud()) {
        hud->TrackShown(*this, false);
        CoinPerSec(1);
    }
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->onPropertyUpgraded.Remove(this, &PlatformController::OnIncrementalUpdate);
    }
    CommitPendingMerges();
}

void PlatformController::Start() { Setup(); }

void PlatformController::Setup() {
    if (m_IsSetUp) {
        return;
    }
    m_IsSetUp = true;
    const float gates = GateCount();
    PlatformChange(gates);
    m_Stage.OpenGates(gates);
    Data::Local::MapData* record = MapRecord();
    if (record == nullptr) {
        Data::PlayerData* player = Data::PlayerData::Instance();
        if (player == nullptr || m_MapIndex < 0) {
            return;
        }
        // A save that lists fewer maps gets this map's record now, so what is bought here is kept.
        record = &player->MapRecord(static_cast<std::size_t>(m_MapIndex));
        player->SaveData();
    }
    m_SavedRate = record->m_SecCoinValue;
    const std::vector<std::int32_t> counts = StockQueue::BuildableCounts(record->m_CoinListWithCount, m_MapIndex);
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        for (std::int32_t n = 0; n < counts[entry]; ++n) {
            SetupAddCoin(static_cast<std::int32_t>(entry) + 1);
        }
    }
}

void PlatformController::PlatformChange(float _value) {
    const int stage = m_Stage.Change(_value, m_MapIndex);
    Platform::Ref<PlatformController> self(this);
    Core::Utilities::DelayedCall(kSkyChangeDelay, [self, stage] {
        // A map left meanwhile keeps its sky to itself.
        if (const PlatformController* track = self.Get(); track != nullptr && track->IsActiveAndEnabled()) {
            track->m_Stage.SetSky(static_cast<std::size_t>(stage));
        }
    });
}

void PlatformController::AddCoin(std::int32_t _level) { QueueCoin(_level, true); }

void PlatformController::SetupAddCoin(std::int32_t _level) { QueueCoin(_level, false); }

// A coin bought is counted into the record; one the track sets up from the record already is.
void PlatformController::QueueCoin(std::int32_t _level, bool _count) {
    CoinController* coin = m_Queue.Enqueue(_level);
    if (coin == nullptr) {
        return;
    }
    if (_count) {
        CountCoin(_level, +1);
    }
    m_DeActiveCoins.emplace_back(coin);
    m_AllCoins.emplace_back(coin);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::CountCoin(std::int32_t _level, std::int32_t _delta) {
    if (Data::Local::MapData* record = MapRecord()) {
        StockQueue::Count(record->m_CoinListWithCount, _level, _delta);
    }
}

void PlatformController::IECheckCoin() { StartRoutine(PlacementRoutine(), "IECheckCoin"); }

Platform::Routine PlatformController::PlacementRoutine() {
    for (;;) {
        Prune(m_DeActiveCoins);
        while (m_DeActiveCoins.empty()) {
            co_await Platform::NextFixedStep();
            Prune(m_DeActiveCoins);
        }
        while (m_Queue.GapAtEntry() <= m_MinDistance) {
            co_await Platform::NextFixedStep();
        }
        Prune(m_DeActiveCoins);
        if (!m_DeActiveCoins.empty()) {
            PlaceHead();
        }
        // One coin a step, even where the authored distances would let two in at once.
        co_await Platform::NextFixedStep();
    }
}

void PlatformController::PlaceHead() {
    const Platform::Ref<CoinController> head = m_Queue.PlaceHead(m_CoinCurrentSpeed);
    if (m_SpeedBoost) {
        if (auto* feedback = head->m_SpeedUpFeedbacks.Get()) {
            feedback->PlayFeedbacks();
        }
    }
    MergeChecker();
    MaxCoinsChecker();
    CoinPerSec(1);
}

void PlatformController::SpeedUp(float _speed) { RideAt(_speed, &CoinController::SpeedUp, 2); }

void PlatformController::SpeedDown(float _speed) { RideAt(_speed, &CoinController::SpeedDown, 1); }

void PlatformController::RideAt(float _speed, void (CoinController::*_change)(float), std::int32_t _tapMultiplier) {
    m_CoinCurrentSpeed = _speed;
    Prune(m_ActiveCoins);
    for (const auto& coin : m_ActiveCoins) {
        (coin.Get()->*_change)(_speed);
    }
    CoinPerSec(_tapMultiplier);
}

void PlatformController::MaxCoinsChecker() {
    TrackListener* hud = Hud();
    const Data::Local::MapData* record = MapRecord();
    if (hud == nullptr || record == nullptr) {
        return;
    }
    Prune(m_AllCoins);
    using State = TrackListener::CoinRoomState;
    if (static_cast<std::int64_t>(m_AllCoins.size()) >= record->m_MaxCoins) {
        hud->CoinRoom(State::MapFull);
        return;
    }
    // With no place left on the spiral and no merge to make one, a coin bought would only wait.
    const bool stuck = !m_Merger.CanMerge() && !m_Merger.IsPending() && !m_Queue.SpiralHasRoom(m_MinDistance);
    hud->CoinRoom(stuck ? State::SpiralFull : State::Room);
}

void PlatformController::CheckIncome(const Economy::IncrementalValue& _value) {
    if (TrackListener* hud = Hud()) {
        hud->GateRoom(_value.m_Value < static_cast<float>(GateSlotCount()));
    }
}

void PlatformController::MapBtnsChecker() {
    if (TrackListener* hud = Hud()) {
        hud->MapChangeAllowed(!(m_IncomeBoost || m_SpecialCoinBoost || m_SpeedBoost || m_MergeBolean));
    }
}

// Responds to an upgrade of any property. The coin limit and the rate are checked for all of them,
// the gates and the stage just for the income property.
void PlatformController::OnIncrementalUpdate(const std::string& _ID, const Economy::IncrementalValue& _value) {
    MaxCoinsChecker();
    // The gate count comes from the save through GateCount, not from the value passed in.
    CoinPerSec(1);
    if (_ID == kIncomePropertyId) {
        CheckIncome(_value);
        PlatformChange(_value.m_Value);
    }
}

void PlatformController::SoundChecker() {
    for (const auto& coin : m_ActiveCoins) {
        if (coin && coin->m_InPlatform) {
            coin->PlayRidingSound();
        }
    }
}

void PlatformController::LateUpdate() { m_Stage.Spin(kSpinDegreesPerFrame); }

void PlatformController::SyncSpline(std::int32_t _startPointIndex, std::int32_t _endPointIndex) {
    TrackStage::SnapToPlatform(m_SpiralSpline, _startPointIndex, _endPointIndex, m_PlatformLayerMask);
}

void PlatformController::Generate(std::int32_t _count, float _spacing) {
    m_Stage.GenerateGates(m_RefIncomeGate, m_SpiralSpline, _count, _spacing);
}

void PlatformController::AddCoinBtn() { AddCoin(1); }

void PlatformController::AddCoinAmount(std::int32_t _amount) {
    // The amount comes from the remote tuning: the track takes no more coins than it can hold.
    Prune(m_AllCoins);
    // Worked out in 64 bits and held at 0 or more, so a track that is already full gives no room
    // instead of a negative number. A negative amount adds no coins either, as the loop does not
    // start.
    const auto room = std::max<std::int64_t>(kMostCoins - static_cast<std::int64_t>(m_AllCoins.size()), 0);
    if (_amount > room) {
        Platform::Log::Error("[PlatformController] Map " + std::to_string(m_MapIndex) + " holds " +
                             std::to_string(m_AllCoins.size()) + " coins; of the " + std::to_string(_amount) +
                             " asked for, " + std::to_string(room) + " are added. m_RewardedAddCoinAmount is far too large");
    }
    for (std::int64_t n = 0; n < std::min<std::int64_t>(_amount, room); ++n) {
        AddCoin(1);
    }
}

void PlatformController::MergeChecker() {
    const auto* tuning = Tuning();
    const CoinMerger::Pick pick = m_Merger.PickThree(tuning != nullptr && tuning->m_BigToSmallMerge);
    if (TrackListener* hud = Hud()) {
        hud->MergeChecked(pick.found, pick.missedFirst);
    }
}

bool PlatformController::CanMerge() const { return m_Merger.CanMerge(); }

bool PlatformController::IsMergePending() const { return m_Merger.IsPending(); }

void PlatformController::Merge() {
    if (!m_Merger.CanMerge()) {
        Prune(m_MergeCoins);
        return;
    }
    m_MergeBolean = true;
    MapBtnsChecker();
    const std::int32_t merged = m_MergeCoins.front()->m_Level + 1;
    const Data::Local::MapData* record = MapRecord();
    if (TrackListener* hud = Hud(); hud != nullptr && record != nullptr && merged == record->m_MergeLevelIndex) {
        hud->MergeLevelReached(merged);
    }
    const std::size_t pending = m_Merger.Begin(merged, m_MergeTarget ? *m_MergeTarget : GetGameObject());
    CountCoin(merged - 1, -3);
    CoinPerSec(1);  // the three have left the ride
    // Nothing can merge until the next check; the button must not sell a merge meanwhile.
    if (TrackListener* hud = Hud()) {
        hud->MergeChecked(false, false);
    }
    Core::Utilities::DelayedCall(kMergeDuration, [self = Platform::Ref<PlatformController>(this), merged, pending] {
        if (PlatformController* track = self.Get()) {
            track->MergeAddCoin(merged, pending);
            track->m_MergeBolean = false;
            track->MapBtnsChecker();
        }
    });
}

void PlatformController::MergeAddCoin(std::int32_t _level, std::size_t pending) {
    CoinController* coin = m_Queue.MakeCoin(m_MergeSpawnPoint);
    if (coin == nullptr) {
        return;
    }
    m_Merger.Hold(*coin, _level, m_MergeTarget, m_StockSpline, m_StockPos);
    Core::Utilities::DelayedCall(kMergedCoinDelay, [self = Platform::Ref<PlatformController>(this),
                                                                merged = Platform::Ref<CoinController>(coin), _level, pending] {
        if (PlatformController* track = self.Get()) {
            track->JoinQueue(merged, _level, pending);
        }
    });
}

void PlatformController::JoinQueue(const Platform::Ref<CoinController>& coin, std::int32_t _level, std::size_t pending) {
    if (m_Merger.Join(pending)) {
        CountCoin(_level, +1);
    }
    SaveRecord();
    if (!coin) {
        return;
    }
    m_Merger.Enqueue(coin, m_CoinPlaceHolder, m_StockSpline);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::CommitPendingMerges() {
    const std::vector<std::int32_t> levels = m_Merger.CountPending();
    for (const std::int32_t level : levels) {
        CountCoin(level, +1);
    }
    if (!levels.empty()) {
        SaveRecord();
    }
}

void PlatformController::SaveRecord() {
    if (auto* player = Data::PlayerData::Instance()) {
        player->SaveData();
    }
}

IncomeRate::Inputs PlatformController::RateInputs(std::int32_t _multiplier) const {
    const auto* tuning = Tuning();
    IncomeRate::Inputs inputs;
    // Only riding coins pass the gates: a coin waiting in the stock for room on a full spiral
    // earns nothing, so counting it would show (and pay in the background, and price the
    // special coin on) money the track does not make.
    for (const auto& coin : m_ActiveCoins) {
        if (const CoinController* riding = coin.Get()) {
            inputs.ridingAmount += static_cast<float>(riding->m_CoinAmount);
        }
    }
    inputs.gates = GateCount();
    inputs.lapTime = m_TourTime;
    inputs.tapMultiplier = _multiplier;
    inputs.speedBoost = m_SpeedBoost && tuning != nullptr;
    inputs.speedBoostMultiplier = tuning != nullptr ? tuning->m_SpeedBoostMultiplier : 1.0f;
    inputs.specialCoin = m_SpecialCoinBoost && m_SpecialCoin;
    inputs.specialCoinAmount = m_SpecialCoin ? m_SpecialCoin->m_CoinAmount : 0;
    inputs.incomeBoost = m_IncomeBoost;
    inputs.incomeBoostMultiplier = m_IncomeBoostMultiplier;
    return inputs;
}

void PlatformController::CoinPerSec(std::int32_t _multiplier) {
    // A track not built yet holds none of its map's coins: what the save says the map makes stands.
    if (!m_IsSetUp) {
        return;
    }
    const IncomeRate::Inputs inputs = RateInputs(_multiplier);
    const float floor = FillingFloor();
    m_BaseCoinPerSec = std::max(IncomeRate::BaseOf(inputs), floor);
    // The rate is saved and paid out every second, so it stays an amount the save can hold.
    const float rate = std::max(IncomeRate::Of(inputs), floor);
    if (TrackListener* hud = Hud()) {
        hud->RateChanged(m_MapIndex, rate);
    }
    if (Data::Local::MapData* record = MapRecord()) {
        record->m_SecCoinValue = rate;
    }
}

// A track built from the save puts its coins on the spiral one by one, so for its first seconds
// its riding coins make only part of what the map earns. Until every coin that can get on has
// done so, the rate stays at least the one the save holds: a glance at a map must not leave it
// earning a fraction of that in the background and while the player is away.
float PlatformController::FillingFloor() {
    if (!m_SavedRate) {
        return 0.0f;
    }
    Prune(m_DeActiveCoins);
    if (m_DeActiveCoins.empty() || !m_Queue.SpiralHasRoom(m_MinDistance)) {
        m_SavedRate.reset();
        return 0.0f;
    }
    return *m_SavedRate;
}

void PlatformController::RefreshCoinValues() {
    Prune(m_AllCoins);
    for (const auto& coin : m_AllCoins) {
        if (CoinController* each = coin.Get()) {
            each->m_CoinAmount = CoinController::ValueOfLevel(each->m_Level);
        }
    }
    CoinPerSec(1);
}

void PlatformController::CoinPerSecWrite() {
    const Data::Local::MapData* record = MapRecord();
    if (TrackListener* hud = Hud(); hud != nullptr && record != nullptr) {
        hud->RateChanged(m_MapIndex, record->m_SecCoinValue);
    }
}

void PlatformController::RequestBoost(BoostKind _kind) { m_Boosts.Request(_kind); }
void PlatformController::StartBoost(BoostKind _kind) { m_Boosts.Start(_kind); }

void PlatformController::SpeedBoost() { RequestBoost(BoostKind::Speed); }
void PlatformController::IncomeBoost() { RequestBoost(BoostKind::Income); }
void PlatformController::AddSpecialCoin() { RequestBoost(BoostKind::SpecialCoin); }

void PlatformController::IESpeedBoost() { StartBoost(BoostKind::Speed); }
void PlatformController::IEIncomeBoost() { StartBoost(BoostKind::Income); }
void PlatformController::IEAddSpecialCoin() { StartBoost(BoostKind::SpecialCoin); }

// The speed boost runs the coins at its speed, which a tap cannot slow until the boost ends.
// The special coin rides the spiral for the boost's time, worth a share of the rate it starts at.
void PlatformController::BeginBoost(BoostKind _kind) {
    const auto* tuning = Tuning();
    if (_kind == BoostKind::Speed) {
        TapSpeed* tapper = TapSpeed::Current();
        const float defaultSpeed = tapper != nullptr ? tapper->DefaultSpeed() : m_CoinCurrentSpeed;
        SpeedUp(defaultSpeed * (tuning != nullptr ? tuning->m_SpeedBoostMultiplier : 1.0f));
        if (tapper != nullptr) {
            tapper->StopTap();
        }
    } else if (_kind == BoostKind::SpecialCoin) {
        // Boosts run on the shown map's track, so this record is the active map's.
        const Data::Local::MapData* record = MapRecord();
        const float rate = record != nullptr ? record->m_SecCoinValue : 0.0f;
        const float multiplier = tuning != nullptr ? tuning->m_SpecialCoinAmountMultiplier : 0.0f;
        const std::int32_t base = tuning != nullptr ? tuning->m_SpecialCoinAmountBase : 0;
        m_SpecialCoin = SpecialCoin::Spawn(m_RefSpecialCoin, m_CoinPlaceHolder, m_SpiralSpline,
                                           IncomeRate::SpecialCoinValue(rate, multiplier, base));
    }
}

void PlatformController::EndBoost(BoostKind _kind) {
    if (_kind == BoostKind::Speed) {
        if (TapSpeed* tapper = TapSpeed::Current()) {
            tapper->Tap();
        }
    } else if (SpecialCoin* special = m_SpecialCoin.Get(); special != nullptr && _kind == BoostKind::SpecialCoin) {
        Platform::Object::Destroy(&special->GetGameObject());
    }
}

}  // namespace Korvel::Track
