/*
 * Loads the haptic settings by handing their JSON to the shared field reader.
 */
#include "core/HapticSettings.h"

#include "core/AssetFields.h"

namespace Korvel::Core {

void HapticSettings::Load(const nlohmann::json& data, Platform::AssetRegistry&) {
    ReadAssetFields(data, *this);
}

}  // namespace Korvel::Core
