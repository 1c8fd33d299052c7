#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/SideFile.h"

namespace Korvel::Data {

// The long game's progress over all the player's games, in "prestige.json" beside the save: what
// they have earned since they first played, how often they started over, and the income
// multiplier the last start over gave. A start over clears the save's record back to a new game's,
// so this is the one thing that outlives it.
//
// The file is read once at start-up (LoadProgress) and never written before: a write made earlier
// would put a new player's nothing over weeks of progress. A missing file is a first game; a file
// that is not a whole record, or holds values no game could have written, is moved aside as
// "prestige.json.corrupt.N" (never lost) with one warning, and the long game starts from nothing.
//
// The file is replaced durably, as the save is, but not at every save: such a write costs as much
// as the save's own. The run's first save writes it (a first game makes it there), then every
// kSavesPerWrite-th save that has new earnings to write; a start over is written at once, and
// Flush writes what is still unwritten (going to the background, the end of the game). A crash
// in between costs the lifetime earnings of at most that many saves (a minute of play), never
// a start over or its multiplier; the money itself is in the save.
class PrestigeProgress : public Core::SingletonScriptableObject<PrestigeProgress> {
public:
    static constexpr std::string_view m_FileName = "prestige.json";
    static constexpr std::size_t kKeptCopies = 3;
    // Saves (one an autosave, 2 seconds apart) for one write of the file.
    static constexpr int kSavesPerWrite = 30;

    struct Record {
        double m_LifetimeEarnings = 0.0;
        std::int32_t m_Prestiges = 0;
        double m_Multiplier = 1.0;

        template <class V>
        void Fields(V& v) {
            v("m_LifetimeEarnings", m_LifetimeEarnings);
            v("m_Prestiges", m_Prestiges);
            v("m_Multiplier", m_Multiplier);
        }

        // Why these values are no game's (negative, not a number, a multiplier below one); none when they are.
        std::optional<std::string> Problem() const;
    };

    // A file's text as a record, through the same checks as the file at start-up; none with the
    // reason in `problem`.
    static std::optional<Record> Parse(std::string_view _text, std::string& _problem);

    PrestigeProgress();

    void LoadProgress();
    bool IsLoaded() const { return m_Loaded; }
    const Record& Progress() const { return m_Record; }
    double Multiplier() const { return m_Record.m_Multiplier; }

    // Counts money earned in play into the lifetime, in memory; Save takes it to the file.
    void Earn(std::int64_t _amount);
    // Writes the progress now and then (see above), once the file was read.
    void Save();
    // The player started over for `_multiplier`: counted, kept (a lower one never replaces a
    // higher), and written at once.
    void StartOver(double _multiplier);
    // Writes what is still unwritten, and waits until the last write handed to the disk is done.
    void Flush();

private:
    void KeepAside(const std::string& problem);
    void Write();

    SideFile m_File;
    bool m_Loaded = false;
    bool m_WrittenThisRun = false;
    bool m_Unwritten = false;  // the record holds earnings the file does not
    int m_SavesSinceWrite = 0;
    Record m_Record;
};

}  // namespace Korvel::Data
