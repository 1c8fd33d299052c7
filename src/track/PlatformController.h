#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/IncrementalValue.h"
#include "economy/PropertyUpgradedCallbacks.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/spline/SplinePath.h"
#include "track/BoostKind.h"
#include "track/CoinMerger.h"
#include "track/IncomeRate.h"
#include "track/StockQueue.h"
#include "track/TrackBoosts.h"
#include "track/TrackStage.h"

namespace Korvel::Data::Local {
struct MapData;
}

namespace Korvel::Track {

class CoinController;
class SpecialCoin;

// One map's coin track: a platform with a stock path, where bought coins queue, and a spiral
// path, where coins ride in a loop past the income gates. It owns the coins, lets waiting coins
// onto the spiral one at a time, sets their common speed, merges three riding coins of a level
// into one of the next (through its CoinMerger), runs the boosts, keeps the map's income rate
// and follows the "Income" level with gates, platform stage and sky. It writes no widget: what
// the game screen shows of it, it announces to the TrackListener.
//
// The templates are prefab names. The saved state is the map's record in the player's save.
class PlatformController : public Platform::Component {
public:
    static constexpr std::string_view kCoinTag = "Coin";
    static constexpr std::string_view kIncomePropertyId = "Income";
    static constexpr std::size_t kIncomePropertyIndex = 2;
    static constexpr float kNoRidingCoinGap = StockQueue::kNoRidingCoinGap;
    static constexpr float kStockRunSpeed = StockQueue::kStockRunSpeed;
    static constexpr float kSkyChangeDelay = 0.1f;
    static constexpr float kSpinDegreesPerFrame = 0.1f;
    static constexpr float kMergeDuration = 1.0f;
    static constexpr float kMergedCoinDelay = 0.5f;
    static constexpr std::int32_t kMostCoins = StockQueue::kMostCoins;

    std::int32_t m_MapIndex = 0;
    float m_CoinCurrentSpeed = 1.0f;
    float m_AddCoinAbolutePos = 0.0f;
    float m_TourTime = 10.0f;
    float m_MinDistance = 1.0f;
    float m_StockPos = 0.0f;
    float m_StockSplineLastPos = 0.0f;
    float m_IncomeBoostMultiplier = 2.0f;
    bool m_SpeedBoost = false;
    bool m_IncomeBoost = false;
    bool m_SpecialCoinBoost = false;
    bool m_MergeBolean = false;
    std::vector<Platform::Ref<Platform::GameObject>> m_Platform;
    std::vector<Platform::Ref<Platform::GameObject>> m_Platforms;
    Platform::Ref<Platform::SplinePath> m_StockSpline;
    Platform::Ref<Platform::SplinePath> m_SpiralSpline;
    std::vector<Platform::Ref<CoinController>> m_AllCoins;
    std::vector<Platform::Ref<CoinController>> m_ActiveCoins;
    std::vector<Platform::Ref<CoinController>> m_DeActiveCoins;
    std::vector<Platform::Ref<CoinController>> m_MergeCoins;
    std::string m_RefCoin;
    std::string m_RefSpecialCoin;
    std::string m_RefIncomeGate;
    Platform::Ref<Platform::GameObject> m_IncomeGatesPlaceholder;
    Platform::Ref<Platform::GameObject> m_PlatformPlaceholder;
    std::vector<Platform::Ref<Platform::Material>> m_Skyboxes;
    Platform::Ref<Platform::GameObject> m_MergeTarget;
    Platform::Ref<Platform::GameObject> m_MergeSpawnPoint;
    Platform::Ref<Platform::GameObject> m_CameraContainer;
    Platform::Ref<Platform::GameObject> m_CoinPlaceHolder;
    Platform::Ref<SpecialCoin> m_SpecialCoin;
    std::uint32_t m_PlatformLayerMask = 0xffffffffu;

    float m_SpeedBoostDuration() const;
    float m_IncomeBoostDuration() const;
    float m_SpecialCoinDuration() const;

    // Coin track.
    void AddCoin(std::int32_t _level);
    void SetupAddCoin(std::int32_t _level);
    void IECheckCoin();
    void SpeedUp(float _speed);
    void SpeedDown(float _speed);
    void MaxCoinsChecker();
    void CheckIncome(const Economy::IncrementalValue& _value);
    void MapBtnsChecker();
    void SoundChecker();
    void PlatformChange(float _value);
    void OnIncrementalUpdate(const std::string& _ID, const Economy::IncrementalValue& _value);
    void Setup();
    void SyncSpline(std::int32_t _startPointIndex, std::int32_t _endPointIndex);
    void Generate(std::int32_t _count, float _spacing);

    // Adding and merging.
    void AddCoinBtn();
    void AddCoinAmount(std::int32_t _amount);
    void Merge();

    // Income.
    void CoinPerSec(std::int32_t _multiplier);
    void CoinPerSecWrite();
    // Each coin worth its level as the game stands now (the map shown, the lasting bonuses), and
    // the rate worked out again: a bonus that moved while the map was away reaches its coins.
    void RefreshCoinValues();
    // The rate CoinPerSec last found without the tap and the boosts, the one an absence pays
    // at; none before the track has computed a rate. Not saved.
    std::optional<float> BaseCoinPerSec() const { return m_BaseCoinPerSec; }

    // Boosts: each asks for a rewarded advertisement and, once it is watched, starts.
    void SpeedBoost();
    void IncomeBoost();
    void AddSpecialCoin();
    void RequestBoost(BoostKind _kind);
    void IESpeedBoost();
    void IEIncomeBoost();
    void IEAddSpecialCoin();
    void StartBoost(BoostKind _kind);

    // The map's saved record; none when the save holds no entry for this map.
    Data::Local::MapData* MapRecord() const;
    // The "Income" value of this map: how many gates are in use (0 without a table to read).
    float GateCount() const;
    int GateSlotCount() const;
    // Three riding coins of one level are picked for the next merge.
    bool CanMerge() const;
    // How many coins are merging or about to join the queue from a merge.
    bool IsMergePending() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void QueueCoin(std::int32_t _level, bool _count);
    void CountCoin(std::int32_t _level, std::int32_t _delta);
    // Every riding coin changes to `_speed`; the rate is shown with `_tapMultiplier`.
    void RideAt(float _speed, void (CoinController::*_change)(float), std::int32_t _tapMultiplier);
    void MergeChecker();
    void MergeAddCoin(std::int32_t _level, std::size_t pending);
    void JoinQueue(const Platform::Ref<CoinController>& coin, std::int32_t _level, std::size_t pending);
    void CommitPendingMerges();
    void SaveRecord();
    // What the income rate is worked out from, with the tap multiplier asked for.
    IncomeRate::Inputs RateInputs(std::int32_t _multiplier) const;
    void PlaceHead();
    // The least rate the track shows and keeps while its saved coins are still getting on.
    float FillingFloor();

    Platform::Routine PlacementRoutine();
    void BeginBoost(BoostKind _kind);
    void EndBoost(BoostKind _kind);

    bool m_IsSetUp = false;
    std::optional<float> m_BaseCoinPerSec;
    std::optional<float> m_SavedRate;  // the save's rate, until the coins built from it all ride
    StockQueue m_Queue{{m_DeActiveCoins, m_ActiveCoins, m_StockSpline, m_SpiralSpline, m_CoinPlaceHolder, m_RefCoin, m_StockPos,
                        m_StockSplineLastPos, m_AddCoinAbolutePos}};
    TrackStage m_Stage{{m_IncomeGatesPlaceholder, m_PlatformPlaceholder, m_Platforms, m_Platform, m_Skyboxes}};
    TrackBoosts m_Boosts{*this,
                         {m_SpeedBoost, m_IncomeBoost, m_SpecialCoinBoost},
                         {[this](BoostKind kind) { BeginBoost(kind); }, [this](BoostKind kind) { EndBoost(kind); },
                          [this] {
                              CoinPerSec(1);
                              MapBtnsChecker();
                          }}};
    CoinMerger m_Merger{{m_AllCoins, m_ActiveCoins, m_DeActiveCoins, m_MergeCoins}};
};

}  // namespace Korvel::Track
