#pragma once

#include "flow/StateAction.h"

namespace Korvel::Flow {

// A failed level: reports the failure and lasts until the failed screen restarts the level.
// The run's money is not banked.
class ActionLevelFail : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}
};

}  // namespace Korvel::Flow
