/*
 * Reads the build's settings from JSON into the asset's fields and then checks the application
 * key, so that code running after Load finds either a well-formed key or an empty one.
 */
#include "ads/AdsSettings.h"

#include <algorithm>

#include "core/AssetFields.h"
#include "platform/log/Log.h"

namespace Korvel::Ads {

namespace {

constexpr std::size_t kAppKeyLength = 9;

}  // namespace

bool AdsSettings::IsValidAppKey(const std::string& key) {
    // An empty key already fails on its length.
    return key.size() == kAppKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void AdsSettings::Load(const nlohmann::json& data, Platform::AssetRegistry&) {
    Core::ReadAssetFields(data, *this);
    if (!IsValidAppKey(m_AppKey)) {
        Platform::Log::Error("asset '" + GetName() + "': m_AppKey must be nine lower-case hexadecimal digits; fix "
                             "content/assets/Programming/Assets/" + GetName() + ".json");
        m_AppKey.clear();
    }
}

}  // namespace Korvel::Ads
