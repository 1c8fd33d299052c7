#include "track/BoostController.h"

#include "data/RemoteVariables.h"

namespace Korvel::Track {

namespace {

template <class Member>
float Remote(Member member) {
    const auto* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? remote->m_Parameters.*member : 0.0f;
}

}  // namespace

float BoostController::m_SpeedBoostCoolDown() const { return Remote(&Data::Remote::Parameters::m_SpeedBoostCoolDown); }
float BoostController::m_IncomeBoostCoolDown() const { return Remote(&Data::Remote::Parameters::m_IncomeBoostCoolDown); }
float BoostController::m_SpecialCoinCoolDown() const { return Remote(&Data::Remote::Parameters::m_SpecialCoinCoolDown); }

}  // namespace Korvel::Track
