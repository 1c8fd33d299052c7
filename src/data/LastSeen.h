#pragma once

#include <optional>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/SideFile.h"

namespace Korvel::Data {

// When the player was last seen playing, by the wall clock, in "last_seen.json" beside the save:
// what the game pays the time away from. It is written with each autosave and when the game goes
// to the background, never before the file has been read at start-up (the time away would be
// lost); a missing or unreadable file knows no time, and the game pays nothing for it.
class LastSeen : public Core::Utilities::SingletonScriptableObject<LastSeen> {
public:
    static constexpr std::string_view m_FileName = "last_seen.json";

    LastSeen();

    // Reads the file; the time it holds, or none (with one warning).
    std::optional<double> LoadLastSeen();
    bool IsLoaded() const { return m_Loaded; }
    // The time last remembered or read; none before.
    std::optional<double> Last() const { return m_Last; }
    // Keeps `_seconds` (seconds since 1970 UTC) as the last time seen, in memory and on disk.
    void Remember(double _seconds);
    // Waits until the last time handed to the disk is written.
    void Flush();

private:
    struct Record {
        double m_Seconds = 0.0;

        template <class V>
        void Fields(V& v) {
            v("m_Seconds", m_Seconds);
        }
    };

    SideFile m_File;
    bool m_Loaded = false;
    std::optional<double> m_Last;
};

}  // namespace Korvel::Data
