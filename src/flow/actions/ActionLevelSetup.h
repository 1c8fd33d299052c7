#pragma once

#include <string>

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Loads the current level's scene additively, reporting its progress to the splash screen, makes
// it the active scene, and sends its own state on to "Play". In debug mode a loaded test level
// scene, or the level's scene already loaded, is used as it is.
class ActionLevelSetup : public StateAction {
public:
    Platform::Routine Action() override;
    void Reset() override {}

private:
    // The scene that debug mode plays without loading anything, or empty when it must load.
    static std::string DebugLevelScene(const std::string& _levelName);
    [[nodiscard]] static Platform::Routine LoadLevelScene(std::string _levelName);
    static void ActivateLevelScene(const std::string& _sceneName);
};

}  // namespace Korvel::Flow
