/*
 * Loading hands the JSON to ReadAssetFields and needs nothing from the registry.
 */
#include "core/UISettings.h"

#include "core/AssetFields.h"

namespace Korvel::Core::Settings {

void UISettings::Load(const nlohmann::json& data, Platform::AssetRegistry&) {
    ReadAssetFields(data, *this);
}

}  // namespace Korvel::Core::Settings
