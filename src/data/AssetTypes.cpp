#include "data/AssetTypes.h"

#include "platform/asset/AssetRegistry.h"

namespace Korvel::Data {

void RegisterAssetTypes(Platform::AssetRegistry&) {}

}  // namespace Korvel::Data
