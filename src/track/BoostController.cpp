/*
 * Reads the cooldowns from the remote parameters at each call and keeps no copy here, so a caller
 * that stores a result would not see a later change.
 */
#include "track/BoostController.h"

#include "data/RemoteVariables.h"

namespace Korvel::Track {

using Data::RemoteVariables;
using Data::Remote::Parameters;

float BoostController::m_SpeedBoostCoolDown() const { return RemoteVariables::Parameter(&Parameters::m_SpeedBoostCoolDown); }
float BoostController::m_IncomeBoostCoolDown() const { return RemoteVariables::Parameter(&Parameters::m_IncomeBoostCoolDown); }
float BoostController::m_SpecialCoinCoolDown() const { return RemoteVariables::Parameter(&Parameters::m_SpecialCoinCoolDown); }

}  // namespace Korvel::Track
