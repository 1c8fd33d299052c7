#pragma once

#include <string_view>

#include "core/Database.h"
#include "flow/State.h"

namespace Korvel::Flow {

// The states of the level loop; the first one listed is where the loop begins.
class LevelLoopStateDB : public Core::Database<LevelLoopStateDB, Flow::State> {
public:
    // The state of that name, or none with an error that names the asset to fix (the database
    // itself may be missing too).
    static Flow::State* FindState(std::string_view _name);
    // The first listed state, or none with an error that names the asset to fix.
    static Flow::State* FirstState();
};

}  // namespace Korvel::Flow
