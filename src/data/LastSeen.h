#pragma once

#include <optional>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/SideFile.h"

namespace Korvel::Data {

// When the player was last seen playing, by the wall clock, in "last_seen.json" beside the save:
// what the game pays the time away from. It is written every few autosaves and when the game goes
// to the background, never before the file has been read at start-up (the time away would be
// lost); a missing or unreadable file, or one without its member, knows no time, and the game
// pays nothing for it.
//
// The file is replaced durably, as the save is, but seldom: such a write costs as much as the
// save's own. The save says most of it already: data.json is written durably at every autosave,
// and only while the game runs, so its time of writing counts as a time seen when the file is read
// at start-up, and a crash pays at most the seconds since the last autosave (2) as time away. The
// file adds the base rate, and the time for a run whose saves do not reach the disk: every
// kAutosavesPerWrite-th time remembered goes to disk (a minute of play), and Flush() writes the
// latest time at once for the moments that must hold exactly (going to the background, a pay,
// the end of the game).
//
// The time is a high-water mark, the latest the wall clock has ever read here: a clock set back
// pays nothing and does not lower it, so setting the clock back and forth pays no more than the
// real time. The file's own time of writing counts as a time seen, so an older time written into
// it by hand pays nothing either; so does the save's, unless it is later than the clock reads now
// (a clock set back, which pays nothing from the file's time either).
class LastSeen : public Core::SingletonScriptableObject<LastSeen> {
public:
    static constexpr std::string_view m_FileName = "last_seen.json";

    LastSeen();

    // Reads the file; the time it holds (or the save's time of writing, when that is later and
    // not after `_now`), or none (with one warning).
    std::optional<double> LoadLastSeen(double _now);
    bool IsLoaded() const { return m_Loaded; }
    // The latest time remembered or read; none before.
    std::optional<double> Last() const { return m_Last; }
    // The income per second of all maps without a tap or a boost, noted with the last time
    // seen; none before, or from a file of an older version.
    std::optional<float> BaseRate() const { return m_BaseRate; }
    // Keeps `_seconds` (seconds since 1970 UTC) as the last time seen, in memory and now and then
    // on disk, unless a later time was seen already; `_baseRate` is noted with it.
    void Remember(double _seconds, float _baseRate);
    // Puts the latest time remembered on disk, and waits until it is there.
    void Flush();

    // Times remembered (one an autosave, 2 seconds apart) for one write of the file.
    static constexpr int kAutosavesPerWrite = 30;

private:
    struct Record {
        double m_Seconds = 0.0;
        float m_BaseCoinPerSec = kNoRate;

        template <class V>
        void Fields(V& v) {
            v("m_Seconds", m_Seconds);
            v("m_BaseCoinPerSec", m_BaseCoinPerSec);
        }
    };
    // No rate is negative: a file without one (or with one put in by hand) knows none.
    static constexpr float kNoRate = -1.0f;

    void Write();

    SideFile m_File;
    int m_Unwritten = 0;  // times remembered since the file was last written
    bool m_Loaded = false;
    std::optional<double> m_Last;
    std::optional<float> m_BaseRate;
};

}  // namespace Korvel::Data
