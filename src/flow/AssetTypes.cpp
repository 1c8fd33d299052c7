/*
 * Pairs each class behind the level loop's assets with a type name in the asset registry. The
 * registry is passed in and nothing is kept here, so the calls' only effect is on that registry.
 */
#include "flow/AssetTypes.h"

#include "flow/LevelLoopStateDB.h"
#include "flow/State.h"
#include "flow/actions/ActionLevelClear.h"
#include "flow/actions/ActionLevelComplete.h"
#include "flow/actions/ActionLevelFail.h"
#include "flow/actions/ActionLevelFinish.h"
#include "flow/actions/ActionLevelSetup.h"
#include "flow/actions/ActionNextLevel.h"
#include "flow/actions/ActionPlay.h"
#include "flow/actions/ActionWaitPlayerAct.h"
#include "flow/actions/ActionWaitTapToPlay.h"
#include "platform/asset/AssetRegistry.h"

namespace Korvel::Flow {

void RegisterAssetTypes(Platform::AssetRegistry& assets) {
    // Each string equals the bare class name without its namespace, but nothing ties the two
    // together: renaming a class leaves its string as it was, and a new action class needs a line
    // of its own here.
    assets.RegisterType<Core::LevelLoop::State>("State");
    assets.RegisterType<LevelLoop::LevelLoopStateDB>("LevelLoopStateDB");
    assets.RegisterType<LevelLoop::ActionLevelClear>("ActionLevelClear");
    assets.RegisterType<LevelLoop::ActionLevelSetup>("ActionLevelSetup");
    assets.RegisterType<LevelLoop::ActionWaitTapToPlay>("ActionWaitTapToPlay");
    assets.RegisterType<LevelLoop::ActionWaitPlayerAct>("ActionWaitPlayerAct");
    assets.RegisterType<LevelLoop::ActionPlay>("ActionPlay");
    assets.RegisterType<LevelLoop::ActionLevelFinish>("ActionLevelFinish");
    assets.RegisterType<LevelLoop::ActionLevelComplete>("ActionLevelComplete");
    assets.RegisterType<LevelLoop::ActionLevelFail>("ActionLevelFail");
    assets.RegisterType<LevelLoop::ActionNextLevel>("ActionNextLevel");
}

}  // namespace Korvel::Flow
