#pragma once

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Moves the player on to the next level and, a frame later, banks the run's money and writes
// the save file.
class ActionNextLevel : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}
};

}  // namespace Korvel::Flow
