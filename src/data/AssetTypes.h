#pragma once

namespace Platform {
class AssetRegistry;
}

namespace Korvel::Data {

// Registers the asset types of the player data, remote variables and shop catalogue.
void RegisterAssetTypes(Platform::AssetRegistry& assets);

}  // namespace Korvel::Data
