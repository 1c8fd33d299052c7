#pragma once

#include "platform/asset/ScriptableObject.h"
#include "platform/routine/Routine.h"

namespace Korvel::Flow {

// What one state of the level loop does. The loop runs Action() to its end before it announces
// the state's end; Reset() puts the action back to how the game starts (only some actions keep
// anything between loops).
class StateAction : public Platform::ScriptableObject {
public:
    virtual Platform::Routine Action() = 0;
    virtual void Reset() = 0;
};

}  // namespace Korvel::Flow
