#include "data/remote/Parameters.h"

#include <string>
#include <utility>

#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

void Parameters::Check(RemoteRecordCheck& check) const {
    check.AtLeast("m_TargetFrame", m_TargetFrame, 1);
    check.AtLeast("m_StartLevel", m_StartLevel, 1);
    check.AtLeast("m_StartLoopLevel", m_StartLoopLevel, 1);
    if (m_CoinLevels.size() < kCoinLevelCount) {
        check.Fail("m_CoinLevels", "holds " + std::to_string(m_CoinLevels.size()) + " coin levels; it needs one for each of the " +
                                       std::to_string(kCoinLevelCount) + " coin levels");
    }
    for (std::size_t map = 0; map < m_MapCostValues.size(); ++map) {
        if (m_MapCostValues[map] < 0.0f) {
            check.Fail("m_MapCostValues", "gives map " + std::to_string(map) + " a negative price");
            break;
        }
    }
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
}

}  // namespace Korvel::Data::Remote
