#pragma once

#include "flow/StateAction.h"

namespace Korvel::LevelLoop {

// Moves the player on to the next level and, a frame later, banks the run's money and writes
// the save file.
class ActionNextLevel : public Core::LevelLoop::StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}
};

}  // namespace Korvel::LevelLoop
