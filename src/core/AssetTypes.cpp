/*
 * Ties the settings classes of the core library to the type names under which the asset registry
 * knows them.
 */
#include "core/AssetTypes.h"

#include "core/HapticSettings.h"
#include "core/LocalVariables.h"
#include "core/UISettings.h"
#include "platform/asset/AssetRegistry.h"

namespace Korvel::Core {

void RegisterAssetTypes(Platform::AssetRegistry& assets) {
    assets.RegisterType<HapticSettings>("HapticSettings");
    assets.RegisterType<UISettings>("UISettings");
    assets.RegisterType<LocalVariables>("LocalVariables");
}

}  // namespace Korvel::Core
