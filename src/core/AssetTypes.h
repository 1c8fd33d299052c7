#pragma once

namespace Platform {
class AssetRegistry;
}

namespace Korvel::Core {

// Registers the asset types of the core library: the settings assets HapticSettings,
// UISettings and LocalVariables.
void RegisterAssetTypes(Platform::AssetRegistry& assets);

}  // namespace Korvel::Core
