/*
 * Ties the C++ classes of the level loop to the string names under which they are registered: the
 * state, the database that lists the states, and the actions. It runs straight through, with no
 * branches and no state of its own.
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

// Each name is a literal separate from the class, so renaming a class leaves its registered name
// unchanged. A new action class needs a line of its own here.
void RegisterAssetTypes(Platform::AssetRegistry& assets) {
    assets.RegisterType<Flow::State>("State");
    assets.RegisterType<LevelLoopStateDB>("LevelLoopStateDB");
    assets.RegisterType<ActionLevelClear>("ActionLevelClear");
    assets.RegisterType<ActionLevelSetup>("ActionLevelSetup");
    assets.RegisterType<ActionWaitTapToPlay>("ActionWaitTapToPlay");
    assets.RegisterType<ActionWaitPlayerAct>("ActionWaitPlayerAct");
    assets.RegisterType<ActionPlay>("ActionPlay");
    assets.RegisterType<ActionLevelFinish>("ActionLevelFinish");
    assets.RegisterType<ActionLevelComplete>("ActionLevelComplete");
    assets.RegisterType<ActionLevelFail>("ActionLevelFail");
    assets.RegisterType<ActionNextLevel>("ActionNextLevel");
}

}  // namespace Korvel::Flow
