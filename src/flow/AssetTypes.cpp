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
    assets.RegisterType<Flow::State>("State");
    assets.RegisterType<Flow::LevelLoopStateDB>("LevelLoopStateDB");
    assets.RegisterType<Flow::ActionLevelClear>("ActionLevelClear");
    assets.RegisterType<Flow::ActionLevelSetup>("ActionLevelSetup");
    assets.RegisterType<Flow::ActionWaitTapToPlay>("ActionWaitTapToPlay");
    assets.RegisterType<Flow::ActionWaitPlayerAct>("ActionWaitPlayerAct");
    assets.RegisterType<Flow::ActionPlay>("ActionPlay");
    assets.RegisterType<Flow::ActionLevelFinish>("ActionLevelFinish");
    assets.RegisterType<Flow::ActionLevelComplete>("ActionLevelComplete");
    assets.RegisterType<Flow::ActionLevelFail>("ActionLevelFail");
    assets.RegisterType<Flow::ActionNextLevel>("ActionNextLevel");
}

}  // namespace Korvel::Flow
