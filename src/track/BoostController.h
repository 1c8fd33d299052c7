#pragma once

#include "platform/object/Component.h"

namespace Korvel::Track {

// Which boost offers have been shown, and the boosts' cooldowns as the remote tuning has them.
class BoostController : public Platform::Component {
public:
    bool m_SpeedBoostPopUpShown = false;
    bool m_IncomeBoostPopUpShown = false;
    bool m_AddSpecialCoinPopUpShown = false;

    float m_SpeedBoostCoolDown() const;
    float m_IncomeBoostCoolDown() const;
    float m_SpecialCoinCoolDown() const;
};

}  // namespace Korvel::Track
