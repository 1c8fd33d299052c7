#pragma once

#include <string>

#include "core/SingletonScriptableObject.h"

namespace Korvel::Core {

// The preview sounds of the haptic feedback: with m_EditorSoundActive each haptic also plays the
// clip of its kind, so a haptic can be heard where no motor can be felt. Clips are named assets.
class HapticSettings : public SingletonScriptableObject<HapticSettings> {
public:
    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_EditorSoundActive", m_EditorSoundActive);
        v("m_SelectionSound", m_SelectionSound);
        v("m_HeavySound", m_HeavySound);
        v("m_MediumSound", m_MediumSound);
        v("m_LightSound", m_LightSound);
        v("m_RigidSound", m_RigidSound);
        v("m_SoftSound", m_SoftSound);
        v("m_SuccessSound", m_SuccessSound);
        v("m_WarningSound", m_WarningSound);
        v("m_FailSound", m_FailSound);
    }

    bool m_EditorSoundActive = false;
    std::string m_SelectionSound;
    std::string m_HeavySound;
    std::string m_MediumSound;
    std::string m_LightSound;
    std::string m_RigidSound;
    std::string m_SoftSound;
    std::string m_SuccessSound;
    std::string m_WarningSound;
    std::string m_FailSound;
};

}  // namespace Korvel::Core
