#pragma once

#include <string>

#include "core/SingletonScriptableObject.h"

namespace Korvel::Core {

// The UI's building blocks, as names of registered templates (prefabs), kept for whoever builds
// new screens; the game itself does not read them.
class UISettings : public SingletonScriptableObject<UISettings> {
public:
    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_ButtonBox", m_ButtonBox);
        v("m_ButtonCircle", m_ButtonCircle);
        v("m_CurrencyBar", m_CurrencyBar);
        v("m_StaticLevelBar", m_StaticLevelBar);
        v("m_SettingsBar", m_SettingsBar);
        v("m_Tutorial", m_Tutorial);
    }

    std::string m_ButtonBox;
    std::string m_ButtonCircle;
    std::string m_CurrencyBar;
    std::string m_StaticLevelBar;
    std::string m_SettingsBar;
    std::string m_Tutorial;
};

}  // namespace Korvel::Core
