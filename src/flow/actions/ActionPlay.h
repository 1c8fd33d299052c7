#pragma once

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Play: starts the run's money at zero, reports the level started, and lasts until something
// ends play through one of the game manager's level-end operations.
class ActionPlay : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}
};

}  // namespace Korvel::Flow
