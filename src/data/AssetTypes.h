#pragma once

namespace Platform {
class AssetRegistry;
}

namespace Korvel::Data {

// Registers the asset types of the player data, the game's own settings and last time seen, the
// remote variables and the shop catalogue.
void RegisterAssetTypes(Platform::AssetRegistry& assets);

}  // namespace Korvel::Data
