/*
 * Checks the tuning numbers member by member and gathers the problems in the given check. Nothing
 * returns early, so one pass can report several members and each falls back on its own. The tables
 * stop at their first bad entry, since a table is replaced whole. Scalars with a common rule are
 * grouped in arrays of name and value and tested in a loop.
 */
#include "data/remote/Parameters.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/SaveRecordCheck.h"
#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

void Parameters::Check(RemoteRecordCheck& check) const {
    check.AtLeast("m_TargetFrame", m_TargetFrame, 1);
    // Debug mode writes the start level into the save, which holds level indices up to its bound.
    check.InRange("m_StartLevel", m_StartLevel, 1, std::int64_t{SaveRecordCheck::kMostLevelIndex} + 1);
    // Has no upper bound here, as the length of the level order belongs to another record.
    check.AtLeast("m_StartLoopLevel", m_StartLoopLevel, 1);
    // More than ten entries pass; only a shorter table is refused.
    if (m_CoinLevels.size() < kCoinLevelCount) {
        check.Fail("m_CoinLevels", "holds " + std::to_string(m_CoinLevels.size()) + " coin levels; it needs one for each of the " +
                                       std::to_string(kCoinLevelCount) + " coin levels");
    }
    // Runs for a short table too: 4 entries with a negative one among them give two problems for
    // m_CoinLevels. The reader then restores the same value twice, which does no harm. The message
    // counts from one, so entry 0 is coin level 1.
    for (std::size_t level = 0; level < m_CoinLevels.size(); ++level) {
        if (m_CoinLevels[level].m_CoinAmount < 0) {
            check.Fail("m_CoinLevels", "gives coin level " + std::to_string(level + 1) +
                                           " a negative m_CoinAmount; a coin cannot take money at a gate");
            break;
        }
    }
    // Without prices no map beyond the first can ever be unlocked.
    if (m_MapCostValues.empty()) {
        check.Fail("m_MapCostValues", "holds no map prices; entry k is the price of map k");
    }
    for (std::size_t map = 0; map < m_MapCostValues.size(); ++map) {
        // Written as a negated comparison so that NaN is refused as well. A price of 0 passes.
        if (!(m_MapCostValues[map] >= 0.0f) || !std::isfinite(m_MapCostValues[map])) {
            check.Fail("m_MapCostValues", "gives map " + std::to_string(map) + " a price that is negative or not a finite number");
            break;
        }
    }
    // Each name must be spelled as in Fields: the reader looks it up in the fallback text, and a
    // misspelt one would be warned about but restore nothing.
    const std::pair<const char*, float> times[] = {
        {"m_BtnCollectShowDelay", m_BtnCollectShowDelay},
        {"m_ChanceMeterIndicatorSpeed", m_ChanceMeterIndicatorSpeed},
        {"m_SpeedBoostCoolDown", m_SpeedBoostCoolDown},
        {"m_IncomeBoostCoolDown", m_IncomeBoostCoolDown},
        {"m_SpecialCoinCoolDown", m_SpecialCoinCoolDown},
        {"m_SpeedBoostDuration", m_SpeedBoostDuration},
        {"m_IncomeBoostDuration", m_IncomeBoostDuration},
        {"m_SpecialCoinDuration", m_SpecialCoinDuration},
        {"m_PopUpDelay", m_PopUpDelay},
        {"m_InterstitialCooldown", m_InterstitialCooldown},
        {"m_RateUsCooldown", m_RateUsCooldown},
        {"m_StartInterstitialCooldown", m_StartInterstitialCooldown},
    };
    for (const auto& [member, value] : times) {
        check.NotNegative(member, value);
    }
    // Each of these is multiplied into money: below zero it would take what it should pay.
    const std::pair<const char*, float> multipliers[] = {
        {"m_MapMultiply", m_MapMultiply},
        {"m_MapCoinAmountMultiply", m_MapCoinAmountMultiply},
        {"m_SpecialCoinAmountMultiplier", m_SpecialCoinAmountMultiplier},
        {"m_SpeedBoostMultiplier", m_SpeedBoostMultiplier},
    };
    for (const auto& [member, value] : multipliers) {
        check.NotNegative(member, value, "a multiplier of money");
    }
    // Whole numbers cannot be NaN or infinite, so a lower bound of 0 is the entire test.
    const std::pair<const char*, std::int32_t> amounts[] = {
        {"m_SpecialCoinAmountBase", m_SpecialCoinAmountBase},
        {"m_RewardedAddCoinAmount", m_RewardedAddCoinAmount},
        {"m_InterIncomeMultiplier", m_InterIncomeMultiplier},
    };
    for (const auto& [member, value] : amounts) {
        check.AtLeast(member, value, 0);
    }
}

}  // namespace Korvel::Data::Remote
