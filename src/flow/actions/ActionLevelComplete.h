#pragma once

#include "flow/StateAction.h"

namespace Korvel::Flow {

// A completed level: banks the run's money, reports the completion, and lasts until the
// level-complete screen moves on (GameManager::NextLevel).
class ActionLevelComplete : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}
};

}  // namespace Korvel::Flow
