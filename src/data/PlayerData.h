#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonScriptableObject.h"
#include "data/local/GameData.h"

namespace Platform {
class BackgroundWriter;
struct DurableFileResult;
}

namespace Korvel::Data {

// Owns the player's one persisted record and its save file, the data folder's "data.json".
// Users read and change the record through m_Data on every access and keep no reference into
// it across calls.
//
// The file is outside input and the player's progress, so nothing here may lose it:
// - nothing is written before the file has been loaded (or found missing): a save asked for
//   earlier would put a new game over the player's, and is refused with a line;
// - a save replaces the file durably and keeps the previous good file as "data.json.bak"; in the
//   game's hosts the disk work runs on a worker thread (the newest record wins, writes never
//   reorder) and FlushSaves waits for it;
// - a file that cannot be read, or one that holds nothing while the backup is good, is moved
//   aside as "data.json.corrupt.N" (the newest few are kept) and the backup is tried before a new
//   game starts; a file whose values had to be repaired on load (a missing money member counts)
//   is copied there as it was read, and where the money, the coin counts or the upgrade levels
//   were among them, a backup that reads cleanly is played instead;
// - no data.json with a good backup plays the backup;
// - a data.json that is a link is followed only to a save: a link to anything else (a text, a
//   device, nothing) is itself moved aside and what it names is left alone, so nothing outside
//   the data folder is renamed, created or removed for it;
// - a run that plays a repaired file or the backup rotates nothing into "data.json.bak": its
//   saves replace data.json alone, so the good backup outlives the repair for the whole run, and
//   the next run, which loads a save written by the game, backs up as usual;
// - money and rates read from the file are bounded (see SaveRecordCheck); money in play
//   saturates at its bounds instead of wrapping;
// - a failed save keeps the record in memory, and the next save (every 2 seconds in play) tries
//   again.
class PlayerData : public Core::SingletonScriptableObject<PlayerData> {
public:
    static constexpr std::string_view m_FileName = "data.json";
    // Far above any real save (a few kilobytes), far below trouble.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    // How many kept-aside copies of bad or repaired save files stay in the data folder.
    static constexpr std::size_t kKeptCopies = 5;
    static constexpr std::string_view kKeptSuffix = ".corrupt";
    // After the first save's line, one line of the count per this many saves: five minutes of
    // the two-second autosave.
    static constexpr int kSavesPerCountLine = 150;

    Local::GameData m_Data;

    PlayerData();
    ~PlayerData() override;

    void LoadData();
    void SaveData();
    void ResetData();

    // Starts a level run's money at zero.
    void CreateInGameCurrencies();
    // Banks the run's money into the persistent money; the run's money itself stays as it is.
    void SaveInGameCurrencies();

    // No range check against the balance: callers that spend check it first. Sums saturate at
    // the 64-bit bounds, and earning never takes money below zero.
    void IncreaseCoin(std::int64_t _amount);
    void DecreaseCoin(std::int64_t _amount);
    void IncreaseInGameCoin(std::int64_t _amount);
    void DecreaseInGameCoin(std::int64_t _amount);

    // The record of map `_mapIndex`, created (with the maps before it) when the save has none,
    // so coins bought on a map the save does not list are kept.
    Local::MapData& MapRecord(std::size_t _mapIndex);

    // Waits until every save handed to the disk so far is written, and reports their outcomes.
    void FlushSaves();
    // Whether the last save asked for failed to reach the disk (its error in the log).
    bool LastSaveFailed() const { return m_LastSaveFailed; }
    const std::string& LastSaveError() const { return m_LastSaveError; }
    // Saves written (or handed to the disk's worker) since this record was made: routine saves
    // are counted, not logged one by one.
    int SavesThisRun() const { return m_SavesThisRun; }
    // Logs the count; the host calls it as the run ends.
    void ReportSaveCount() const;

    static std::filesystem::path FilePath();

    // What reading a save file found beside its record.
    struct SaveReading {
        // Members that did not fit, had to be repaired, or (the money) were missing: they keep
        // their new-game values.
        std::vector<std::string> repairs;
        // One of them carries the player's progress: the money, the coin counts, the upgrade levels.
        bool progressRepaired = false;
        // Every member of the record that the file lacks, by path; a file the game wrote has none.
        std::vector<std::string> missing;
    };

    // A save file's text as a record: none when it is no record at all (the reason, naming
    // `path`, in `problem`).
    static std::optional<Local::GameData> ReadSave(const std::filesystem::path& path, std::string_view text,
                                                   std::string& problem, SaveReading& reading);

    // Whether this run's saves leave "data.json.bak" as it is (the run plays a repaired file or
    // the backup).
    bool KeepsBackupAside() const { return m_KeepsBackupAside; }

private:
    bool Adopt(const std::filesystem::path& file, const std::filesystem::path& path, const std::string& bytes,
               std::string& problem, bool mayPlayBackup);
    void LoadMissing(const std::filesystem::path& path);
    void LoadEmpty(const std::filesystem::path& file, const std::filesystem::path& path);
    void LoadUnreadable(const std::filesystem::path& file, const std::filesystem::path& path, bool link,
                        const std::string& problem);
    bool AdoptBackup(const std::filesystem::path& path, bool onlyClean, std::string& problem);
    void KeepAsRead(const std::filesystem::path& file, const std::string& bytes);
    void Install(Local::GameData data, const std::filesystem::path& path);
    void InstallNewGame();
    // True when the bytes reached the disk or were handed to its worker.
    bool Write(const std::filesystem::path& path, std::string bytes);
    void CountSave(const std::filesystem::path& path);
    // The long game's progress is written with each save, beside it.
    static void SaveProgress();
    void Report(const Platform::DurableFileResult& written);
    void ReportBackgroundOutcomes();

    // False until LoadData has read the file (or found none); saves are refused until then.
    bool m_Loaded = false;
    bool m_KeepsBackupAside = false;
    bool m_LastSaveFailed = false;
    std::string m_LastSaveError;
    std::string m_LastSaveWarning;
    std::unique_ptr<Platform::BackgroundWriter> m_Writer;
    bool m_SavePending = false;  // a throwaway save waits for FlushSaves
    int m_SavesThisRun = 0;
    std::filesystem::path m_WriterTarget;
    bool m_WriterKeepsBackup = false;
};

}  // namespace Korvel::Data
