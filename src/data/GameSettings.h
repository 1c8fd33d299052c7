#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/SideFile.h"

namespace Korvel::Data {

// The game's own settings beyond the save's sound and haptics switches, kept in "settings.json"
// beside the save: how amounts are written and the 30-frames-a-second battery mode. The file is
// read once at start-up (LoadSettings); a missing or unreadable one gives the defaults and one warning,
// and each change is written at once (a missing file is written with the defaults). Nothing is written before LoadSettings, so a change made earlier
// cannot put the defaults over the player's file.
class GameSettings : public Core::SingletonScriptableObject<GameSettings> {
public:
    static constexpr std::string_view m_FileName = "settings.json";

    // Short: "999", "1.5K", "12.3M" up to "Q", then "1.23e21". Scientific: "999", "1.5e3".
    enum class Notation { Short, Scientific };

    GameSettings();

    void LoadSettings();

    Notation GetNotation() const { return m_Notation; }
    void SetNotation(Notation _notation);
    bool BatteryMode() const { return m_BatteryMode; }
    void SetBatteryMode(bool _on);

    static std::string_view NameOf(Notation _notation);
    static std::optional<Notation> NotationNamed(std::string_view _name);

private:
    struct Record {
        std::string m_Notation{NameOf(Notation::Short)};
        bool m_BatteryMode = false;

        template <class V>
        void Fields(V& v) {
            v("m_Notation", m_Notation);
            v("m_BatteryMode", m_BatteryMode);
        }
    };

    void ReadFile();
    void Write();

    SideFile m_File;
    bool m_Loaded = false;
    Notation m_Notation = Notation::Short;
    bool m_BatteryMode = false;
};

}  // namespace Korvel::Data
