#pragma once

#include <string>

#include "core/SingletonScriptableObject.h"

namespace Korvel::Ads {

// Settings of the build that the advertising service needs: the application key that names the
// game to the mediation service (nine lower-case hexadecimal digits). It lives in
// content/assets/Programming/Assets/AdsSettings.json, never in code.
class AdsSettings : public Core::SingletonScriptableObject<AdsSettings> {
public:
    static bool IsValidAppKey(const std::string& key);

    // A key that is not nine lower-case hexadecimal digits is refused with an error, and the
    // key stays empty: the advertising service then reports it cannot start.
    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    std::string m_AppKey;

    template <class V>
    void Fields(V& v) {
        v("m_AppKey", m_AppKey);
    }
};

}  // namespace Korvel::Ads
