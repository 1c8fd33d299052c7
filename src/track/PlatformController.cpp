#include "track/PlatformController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MoneyAmount.h"
#include "core/Utilities.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "track/CoinController.h"
#include "track/PlayerController.h"
#include "track/SpecialCoin.h"
#include "track/StockQueue.h"
#include "track/TrackListener.h"
#include "track/TrackStage.h"

namespace Korvel::Track {

namespace {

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

// ---- read-through tuning -------------------------------------------------------------------

float PlatformController::m_SpeedBoostDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpeedBoostDuration);
}

float PlatformController::m_IncomeBoostDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_IncomeBoostDuration);
}

float PlatformController::m_SpecialCoinDuration() const {
    return Data::RemoteVariables::Parameter(&Data::Remote::Parameters::m_SpecialCoinDuration);
}

Data::Local::MapData* PlatformController::MapRecord() const {
    auto* player = Data::PlayerData::Instance();
    if (player == nullptr || m_MapIndex < 0) {
        return nullptr;
    }
    auto& maps = player->m_Data.m_MapsData;
    return static_cast<std::size_t>(m_MapIndex) < maps.size() ? &maps[static_cast<std::size_t>(m_MapIndex)] : nullptr;
}

float PlatformController::GateCount() const {
    auto* player = Data::PlayerData::Instance();
    auto* incremental = Economy::IncrementalManager::Instance();
    if (player == nullptr || incremental == nullptr) {
        return 0.0f;
    }
    const auto& maps = player->m_Data.m_IncrementalData.m_Maps;
    const auto& properties = incremental->m_IncrementalProperties();
    if (m_MapIndex < 0 || static_cast<std::size_t>(m_MapIndex) >= maps.size() || properties.size() <= kIncomePropertyIndex) {
        return 0.0f;
    }
    const auto& levels = maps[static_cast<std::size_t>(m_MapIndex)].m_Data;
    if (levels.size() <= kIncomePropertyIndex) {
        return 0.0f;
    }
    const auto& table = properties[kIncomePropertyIndex].m_Values;
    if (table.empty()) {
        return 0.0f;
    }
    const auto index = std::clamp<std::int64_t>(levels[kIncomePropertyIndex].m_LevelIndex, 0,
                                                static_cast<std::int64_t>(table.size()) - 1);
    return table[static_cast<std::size_t>(index)].m_Value;
}

int PlatformController::GateSlotCount() const { return m_Stage.GateSlotCount(); }

// ---- lifecycle ------------------------------------------------------------------------------

void PlatformController::OnEnable() {
    if (auto* incremental = Economy::IncrementalManager::Instance()) {
        incremental->onPropertyUpgraded.Add(this, &PlatformController::OnIncrementalUpdate);
    }
    if (TrackListener* hud = Hud()) {
        hud->TrackShown(*this, true);
    }
    IECheckCoin();
    MergeChecker();
    SoundChecker();
    // The sky is the shown map's: a map shown again puts its own stage's sky back at once.
    if (m_IsSetUp) {
        m_Stage.SetSky(static_cast<std::size_t>(TrackStage::StageOf(GateCount())));
    }
    if (auto* player = PlayerController::Instance()) {
        player->m_CameraContainer = m_CameraContainer;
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

// ---- set-up, stage, gates -------------------------------------------------------------------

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
    const std::vector<std::int32_t> counts = BuildableCounts(*record);
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        for (std::int32_t n = 0; n < counts[entry]; ++n) {
            SetupAddCoin(static_cast<std::int32_t>(entry) + 1);
        }
    }
}

// The save is outside input: a count edited far beyond play would build coins until the game
// stalls. The track builds at most kMostCoins, lowest levels first, and the record keeps
// the counts it built.
std::vector<std::int32_t> PlatformController::BuildableCounts(Data::Local::MapData& _record) const {
    std::vector<std::int32_t>& counts = _record.m_CoinListWithCount;
    std::int32_t room = kMostCoins;
    bool cut = false;
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        const bool isLevel = entry < static_cast<std::size_t>(CoinController::kMaxLevel);
        const std::int32_t usable = isLevel ? std::clamp(counts[entry], 0, room) : 0;
        cut = cut || usable != counts[entry];
        counts[entry] = usable;
        room -= usable;
    }
    if (cut) {
        Platform::Log::Error("[PlatformController] The save's coin counts for map " + std::to_string(m_MapIndex) +
                             " are outside 0 to " + std::to_string(kMostCoins) +
                             " coins in all; the track keeps the first that fit. Correct m_CoinListWithCount in " +
                             Data::PlayerData::FilePath().string() + " to keep others");
    }
    return counts;
}

void PlatformController::PlatformChange(float _value) {
    const int stage = m_Stage.Change(_value, m_MapIndex);
    Platform::Ref<PlatformController> self(this);
    Core::Utilities::Utilities::DelayedCall(kSkyChangeDelay, [self, stage] {
        // A map left meanwhile keeps its sky to itself.
        if (const PlatformController* track = self.Get(); track != nullptr && track->IsActiveAndEnabled()) {
            track->m_Stage.SetSky(static_cast<std::size_t>(stage));
        }
    });
}

// ---- the stock queue and the placement routine ----------------------------------------------

void PlatformController::AddCoin(std::int32_t _level) {
    CoinController* coin = m_Queue.Enqueue(_level);
    if (coin == nullptr) {
        return;
    }
    CountCoin(_level, +1);
    m_DeActiveCoins.emplace_back(coin);
    m_AllCoins.emplace_back(coin);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::SetupAddCoin(std::int32_t _level) {
    CoinController* coin = m_Queue.Enqueue(_level);
    if (coin == nullptr) {
        return;
    }
    m_DeActiveCoins.emplace_back(coin);
    m_AllCoins.emplace_back(coin);
    MergeChecker();
    MaxCoinsChecker();
}

void PlatformController::CountCoin(std::int32_t _level, std::int32_t _delta) {
    Data::Local::MapData* record = MapRecord();
    if (record == nullptr || _level < 1) {
        return;
    }
    auto& counts = record->m_CoinListWithCount;
    if (counts.size() < static_cast<std::size_t>(_level)) {
        counts.resize(static_cast<std::size_t>(_level), 0);
    }
    counts[static_cast<std::size_t>(_level - 1)] += _delta;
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
    CoinPerSec(1);
}

// ---- speed ----------------------------------------------------------------------------------

void PlatformController::SpeedUp(float _speed) {
    m_CoinCurrentSpeed = _speed;
    Prune(m_ActiveCoins);
    for (const auto& coin : m_ActiveCoins) {
        coin->SpeedUp(_speed);
    }
    CoinPerSec(2);
}

void PlatformController::SpeedDown(float _speed) {
    m_CoinCurrentSpeed = _speed;
    Prune(m_ActiveCoins);
    for (const auto& coin : m_ActiveCoins) {
        coin->SpeedDown(_speed);
    }
    CoinPerSec(1);
}

// ---- button checks and upgrades ---------------------------------------------------------------

void PlatformController::MaxCoinsChecker() {
    TrackListener* hud = Hud();
    const Data::Local::MapData* record = MapRecord();
    if (hud == nullptr || record == nullptr) {
        return;
    }
    Prune(m_AllCoins);
    hud->CoinRoom(static_cast<std::int64_t>(m_AllCoins.size()) < record->m_MaxCoins);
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

void PlatformController::OnIncrementalUpdate(const std::string& _ID, const Economy::IncrementalValue& _value) {
    MaxCoinsChecker();
    CoinPerSec(1);
    if (_ID == kIncomePropertyId) {
        CheckIncome(_value);
        PlatformChange(_value.m_Value);
    }
}

// ---- sound and spinning ---------------------------------------------------------------------

void PlatformController::SoundChecker() {
    for (const auto& coin : m_ActiveCoins) {
        if (coin && coin->m_InPlatform) {
            coin->PlayRidingSound();
        }
    }
}

void PlatformController::LateUpdate() { m_Stage.Spin(kSpinDegreesPerFrame); }

// ---- design-time tools ----------------------------------------------------------------------

void PlatformController::SyncSpline(std::int32_t _startPointIndex, std::int32_t _endPointIndex) {
    if (_startPointIndex >= _endPointIndex || !m_SpiralSpline) {
        return;
    }
    Platform::Transform& points = m_SpiralSpline->GetTransform();
    for (std::int32_t i = std::max(_startPointIndex, 0); i < _endPointIndex && i < points.GetChildCount(); ++i) {
        Platform::Transform& point = points.GetChild(i);
        if (auto hit = Platform::Physics::Raycast(point.GetPosition(), glm::vec3(0.0f, -1.0f, 0.0f), 10.0f, m_PlatformLayerMask)) {
            Platform::Log::Error("Denemea");
            point.SetPosition(hit->point);
        }
    }
    m_SpiralSpline->Rebuild();
}

void PlatformController::Generate(std::int32_t _count, float _spacing) {
    Platform::Transform* parent = m_IncomeGatesPlaceholder ? &m_IncomeGatesPlaceholder->GetTransform() : nullptr;
    for (std::int32_t i = 0; i < _count; ++i) {
        Platform::GameObject* gate = Platform::Engine::Current().GetPrefabs().Instantiate(m_RefIncomeGate, parent);
        auto* follower = gate != nullptr ? gate->GetComponent<Platform::SplineFollower>() : nullptr;
        if (follower != nullptr) {
            follower->m_Path = m_SpiralSpline;
            follower->SetRelativePosition(static_cast<float>(i) * _spacing);
        }
    }
}

// ---- adding and merging ---------------------------------------------------------------------

void PlatformController::AddCoinBtn() { AddCoin(1); }

void PlatformController::AddCoinAmount(std::int32_t _amount) {
    // The amount comes from the remote tuning: the track takes no more coins than it can hold.
    Prune(m_AllCoins);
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
    const std::optional<CoinMerger::Begun> begun = m_Merger.Begin(m_MergeTarget ? *m_MergeTarget : GetGameObject());
    CountCoin(merged - 1, -3);
    CoinPerSec(1);  // the three have left the ride
    // Nothing can merge until the next check; the button must not sell a merge meanwhile.
    if (TrackListener* hud = Hud()) {
        hud->MergeChecked(false, false);
    }
    Platform::Ref<PlatformController> self(this);
    Core::Utilities::Utilities::DelayedCall(kMergeDuration, [self, merged, pending = begun->pending] {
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
    Platform::Ref<PlatformController> self(this);
    Platform::Ref<CoinController> merged(coin);
    Core::Utilities::Utilities::DelayedCall(kMergedCoinDelay, [self, merged, _level, pending] {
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

// ---- income rate ----------------------------------------------------------------------------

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
    // The rate is saved and paid out every second, so it stays an amount the save can hold.
    const float rate = IncomeRate::Of(RateInputs(_multiplier));
    if (TrackListener* hud = Hud()) {
        hud->RateChanged(m_MapIndex, rate);
    }
    if (Data::Local::MapData* record = MapRecord()) {
        record->m_SecCoinValue = rate;
    }
}

void PlatformController::CoinPerSecWrite() {
    const Data::Local::MapData* record = MapRecord();
    if (TrackListener* hud = Hud(); hud != nullptr && record != nullptr) {
        hud->RateChanged(m_MapIndex, record->m_SecCoinValue);
    }
}

// ---- boosts ---------------------------------------------------------------------------------

void PlatformController::RequestBoost(BoostKind _kind) { m_Boosts.Request(_kind); }
void PlatformController::StartBoost(BoostKind _kind) { m_Boosts.Start(_kind); }

void PlatformController::SpeedBoost() { RequestBoost(BoostKind::Speed); }
void PlatformController::IncomeBoost() { RequestBoost(BoostKind::Income); }
void PlatformController::AddSpecialCoin() { RequestBoost(BoostKind::SpecialCoin); }

void PlatformController::IESpeedBoost() { StartBoost(BoostKind::Speed); }
void PlatformController::IEIncomeBoost() { StartBoost(BoostKind::Income); }
void PlatformController::IEAddSpecialCoin() { StartBoost(BoostKind::SpecialCoin); }

void PlatformController::BeginBoost(BoostKind _kind) {
    if (_kind == BoostKind::Speed) {
        BeginSpeedBoost();
    } else if (_kind == BoostKind::SpecialCoin) {
        BeginSpecialCoin();
    }
}

void PlatformController::EndBoost(BoostKind _kind) {
    if (_kind == BoostKind::Speed) {
        EndSpeedBoost();
    } else if (_kind == BoostKind::SpecialCoin) {
        EndSpecialCoin();
    }
}

// The coins run at the boosted speed, and a tap cannot slow them until the boost ends.
void PlatformController::BeginSpeedBoost() {
    const auto* tuning = Tuning();
    PlayerController* player = PlayerController::Instance();
    const float defaultSpeed = player != nullptr ? player->m_CoinDefaultSpeed : m_CoinCurrentSpeed;
    SpeedUp(defaultSpeed * (tuning != nullptr ? tuning->m_SpeedBoostMultiplier : 1.0f));
    if (player != nullptr) {
        player->StopRoutine(player->m_TapRoutine);
    }
}

void PlatformController::EndSpeedBoost() {
    if (PlayerController* tapper = PlayerController::Instance()) {
        tapper->OnFingerDown(nullptr);
    }
}

// The special coin rides the spiral for the boost's time, worth a share of the rate it starts at.
void PlatformController::BeginSpecialCoin() {
    const auto* tuning = Tuning();
    // Boosts run on the shown map's track, so this record is the active map's.
    const Data::Local::MapData* record = MapRecord();
    const float rate = record != nullptr ? record->m_SecCoinValue : 0.0f;
    const float multiplier = tuning != nullptr ? tuning->m_SpecialCoinAmountMultiplier : 0.0f;
    const std::int32_t base = tuning != nullptr ? tuning->m_SpecialCoinAmountBase : 0;
    const std::int32_t value = IncomeRate::SpecialCoinValue(rate, multiplier, base);
    Platform::Transform* parent = m_CoinPlaceHolder ? &m_CoinPlaceHolder->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Engine::Current().GetPrefabs().Instantiate(m_RefSpecialCoin, parent);
    m_SpecialCoin = copy != nullptr ? copy->GetComponent<SpecialCoin>() : nullptr;
    if (SpecialCoin* special = m_SpecialCoin.Get()) {
        if (const Platform::SplineFollower* follower = special->m_SplineController.Get()) {
            special->PlaceOn(m_SpiralSpline, follower->GetAbsolutePosition());
        }
        special->m_CoinAmount = value;
    }
}

void PlatformController::EndSpecialCoin() {
    if (SpecialCoin* special = m_SpecialCoin.Get()) {
        Platform::Object::Destroy(&special->GetGameObject());
    }
}

}  // namespace Korvel::Track
