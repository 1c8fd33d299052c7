#include "core/AssetTypes.h"

#include "core/HapticSettings.h"
#include "core/LocalVariables.h"
#include "core/UISettings.h"
#include "platform/asset/AssetRegistry.h"

namespace Korvel::Core {

void RegisterAssetTypes(Platform::AssetRegistry& assets) {
    assets.RegisterType<Core::HapticSettings>("HapticSettings");
    assets.RegisterType<Core::UISettings>("UISettings");
    assets.RegisterType<Core::LocalVariables>("LocalVariables");
}

}  // namespace Korvel::Core
