#pragma once

#include <string>

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Clears the previous level: unloads the level scene (the third in load order, after the first
// scene and "UIScene"). In debug mode the test level scene and the current level's own scene stay.
class ActionLevelClear : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}

private:
    // Whether the level scene now loaded stays for the coming level.
    static bool KeepsLevelScene(const std::string& _sceneName);
    [[nodiscard]] static Platform::Routine UnloadScene(std::string _sceneName);
};

}  // namespace Korvel::Flow
