#pragma once

#include <nlohmann/json.hpp>

#include "flow/State.h"
#include "flow/StateAction.h"
#include "platform/object/Ref.h"

namespace Korvel::Flow {

// Ends a level: waits while the game is finishing, then sends its state on to the complete
// state when the level was completed and to the fail state otherwise, and records the level.
// Authored as {"m_CompleteState": "LevelComplete", "m_FailState": "LevelFail"}.
class ActionLevelFinish : public StateAction {
public:
    Platform::Ref<Flow::State> m_CompleteState;
    Platform::Ref<Flow::State> m_FailState;

    Platform::Routine Action() override;
    // "Finish" gets its next state from this action alone, at the end of each level.
    void Reset() override;

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;
};

}  // namespace Korvel::Flow
