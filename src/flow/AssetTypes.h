#pragma once

namespace Platform {
class AssetRegistry;
}

namespace Korvel::Flow {

// Registers the asset types of the level loop: State, LevelLoopStateDB and the nine actions.
void RegisterAssetTypes(Platform::AssetRegistry& assets);

}  // namespace Korvel::Flow
