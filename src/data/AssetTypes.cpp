/*
 * Pairs seven data classes with the text names they are registered under, in one pass over the
 * caller's registry.
 */
#include "data/AssetTypes.h"

#include "data/GameSettings.h"
#include "data/LastSeen.h"
#include "data/PlayerData.h"
#include "data/PrestigeProgress.h"
#include "data/RemoteVariables.h"
#include "data/shop/ShopData.h"
#include "data/shop/ShopItem.h"
#include "platform/asset/AssetRegistry.h"

namespace Korvel::Data {

void RegisterAssetTypes(Platform::AssetRegistry& assets) {
    // The name is a plain string, separate from the template argument: renaming a class leaves its
    // registered name unchanged.
    assets.RegisterType<GameSettings>("GameSettings");
    assets.RegisterType<LastSeen>("LastSeen");
    assets.RegisterType<PlayerData>("PlayerData");
    assets.RegisterType<PrestigeProgress>("PrestigeProgress");
    assets.RegisterType<RemoteVariables>("RemoteVariables");
    assets.RegisterType<ShopData>("ShopData");
    assets.RegisterType<ShopItem>("ShopItem");
}

}  // namespace Korvel::Data
