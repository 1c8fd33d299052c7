/*
 * Loads the UI template names by handing their JSON to the shared field reader.
 */
#include "core/UISettings.h"

#include "core/AssetFields.h"

namespace Korvel::Core {

void UISettings::Load(const nlohmann::json& data, Platform::AssetRegistry&) {
    ReadAssetFields(data, *this);
}

}  // namespace Korvel::Core
