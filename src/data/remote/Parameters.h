#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/RemoteData.h"

namespace Korvel::Data::Remote {

class RemoteRecordCheck;

// The game's tuning numbers. The defaults are those of a new record, which is also what a
// member missing from the remote text takes; the authored values live in the RemoteVariables
// asset. Times are seconds of game time.
struct Parameters : Core::RemoteData {
    // The base money one coin of a level earns at an income gate.
    struct CoinLevel {
        std::int32_t m_CoinAmount = 0;

        template <class V>
        void Fields(V& v) {
            v("m_CoinAmount", m_CoinAmount);
        }
    };

    // The track has coins of levels 1 to 10, and each level needs its amount.
    static constexpr std::size_t kCoinLevelCount = 10;

    float m_MapMultiply = 5.0f;
    float m_MapCoinAmountMultiply = 2.0f;
    bool m_BigToSmallMerge = false;
    bool m_IsDebug = false;
    std::int32_t m_TargetFrame = 60;
    std::int32_t m_StartLevel = 1;      // one-based
    std::int32_t m_StartLoopLevel = 3;  // one-based position in the level order
    bool m_ShopActive = false;
    bool m_PrizesActive = false;
    float m_BtnCollectShowDelay = 3.0f;
    float m_ChanceMeterIndicatorSpeed = 3.0f;
    std::vector<CoinLevel> m_CoinLevels;  // entry level - 1
    std::vector<float> m_MapCostValues;   // entry k unlocks map k
    std::vector<std::int32_t> m_MaxCoinsInMaps;
    float m_SpeedBoostCoolDown = 20.0f;
    float m_IncomeBoostCoolDown = 25.0f;
    float m_SpecialCoinCoolDown = 30.0f;
    float m_SpeedBoostDuration = 10.0f;
    float m_IncomeBoostDuration = 10.0f;
    float m_SpecialCoinDuration = 10.0f;
    float m_PopUpDelay = 30.0f;
    float m_SpecialCoinAmountMultiplier = 3.0f;
    std::int32_t m_SpecialCoinAmountBase = 3;
    float m_SpeedBoostMultiplier = 3.0f;
    std::int32_t m_RewardedAddCoinAmount = 3;
    std::int32_t m_InterIncomeMultiplier = 5;
    float m_InterstitialCooldown = 20.0f;
    float m_RateUsCooldown = 60.0f;
    std::int32_t m_InterstitialStartLevel = 2;
    bool m_IsRewardResetInter = false;
    float m_StartInterstitialCooldown = 30.0f;

    template <class V>
    void Fields(V& v) {
        v("m_MapMultiply", m_MapMultiply);
        v("m_MapCoinAmountMultiply", m_MapCoinAmountMultiply);
        v("m_BigToSmallMerge", m_BigToSmallMerge);
        v("m_IsDebug", m_IsDebug);
        v("m_TargetFrame", m_TargetFrame);
        v("m_StartLevel", m_StartLevel);
        v("m_StartLoopLevel", m_StartLoopLevel);
        v("m_ShopActive", m_ShopActive);
        v("m_PrizesActive", m_PrizesActive);
        v("m_BtnCollectShowDelay", m_BtnCollectShowDelay);
        v("m_ChanceMeterIndicatorSpeed", m_ChanceMeterIndicatorSpeed);
        v("m_CoinLevels", m_CoinLevels);
        v("m_MapCostValues", m_MapCostValues);
        v("m_MaxCoinsInMaps", m_MaxCoinsInMaps);
        v("m_SpeedBoostCoolDown", m_SpeedBoostCoolDown);
        v("m_IncomeBoostCoolDown", m_IncomeBoostCoolDown);
        v("m_SpecialCoinCoolDown", m_SpecialCoinCoolDown);
        v("m_SpeedBoostDuration", m_SpeedBoostDuration);
        v("m_IncomeBoostDuration", m_IncomeBoostDuration);
        v("m_SpecialCoinDuration", m_SpecialCoinDuration);
        v("m_PopUpDelay", m_PopUpDelay);
        v("m_SpecialCoinAmountMultiplier", m_SpecialCoinAmountMultiplier);
        v("m_SpecialCoinAmountBase", m_SpecialCoinAmountBase);
        v("m_SpeedBoostMultiplier", m_SpeedBoostMultiplier);
        v("m_RewardedAddCoinAmount", m_RewardedAddCoinAmount);
        v("m_InterIncomeMultiplier", m_InterIncomeMultiplier);
        v("m_InterstitialCooldown", m_InterstitialCooldown);
        v("m_RateUsCooldown", m_RateUsCooldown);
        v("m_InterstitialStartLevel", m_InterstitialStartLevel);
        v("m_IsRewardResetInter", m_IsRewardResetInter);
        v("m_StartInterstitialCooldown", m_StartInterstitialCooldown);
    }

    // Names the members whose values would break play later.
    void Check(RemoteRecordCheck& check) const;
};

}  // namespace Korvel::Data::Remote
