#include "data/PlayerData.h"

#include <limits>
#include <optional>
#include <vector>

#include "core/Logger.h"
#include "core/MoneyAmount.h"
#include "data/PrestigeProgress.h"
#include "data/SaveRecordCheck.h"
#include "platform/json/Json.h"
#include "platform/loop/Application.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/KeptCopies.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "PlayerData";
constexpr std::string_view kNoFolder = "no data folder is set; the host sets it at start-up (--data-dir DIR or the platform's folder)";
constexpr std::string_view kRetry = "; the game keeps playing on the data in memory and tries again at the next save";

using Core::MoneyAmount;

// Money earned: never wraps, and a negative amount (a bad value from outside) never takes the
// balance below zero.
std::int64_t Earn(std::int64_t value, std::int64_t amount) {
    const std::int64_t sum = MoneyAmount::SaturatingAdd(value, amount);
    return amount < 0 ? std::max(sum, std::min<std::int64_t>(value, 0)) : sum;
}

// Money spent: the balance may go below zero, as the game's callers check it before spending.
std::int64_t Spend(std::int64_t value, std::int64_t amount) {
    return amount == MoneyAmount::kLeast ? MoneyAmount::SaturatingAdd(value, MoneyAmount::kMost)
                                        : MoneyAmount::SaturatingAdd(value, -amount);
}

Platform::KeptCopies KeptAside(const std::filesystem::path& path) {
    return Platform::KeptCopies(path, std::string(PlayerData::kKeptSuffix), PlayerData::kKeptCopies);
}

// The members whose repair costs the player progress.
bool CarriesProgress(std::string_view topMember) {
    return topMember == "m_Currencies" || topMember == "m_IncrementalData" || topMember == "m_MapsData";
}

constexpr std::string_view kMoney = "m_Currencies.m_Coin.m_Value";

}  // namespace

std::optional<Local::GameData> PlayerData::ReadSave(const std::filesystem::path& path, std::string_view text,
                                                    std::string& problem, SaveReading& reading) {
    Platform::JsonParseResult parsed = Platform::JsonText::Parse(text, {.maxBytes = PlayerData::kMaxFileBytes});
    if (!parsed.ok) {
        problem = path.string() + " is not a save file: " + parsed.error;
        return std::nullopt;
    }
    if (!parsed.value.is_object()) {
        problem = path.string() + " is not a save file: it holds no JSON object";
        return std::nullopt;
    }
    Local::GameData data;
    Platform::JsonReadReport report = Platform::Json::Read(parsed.value, data);
    reading = {.repairs = std::move(report.messages), .progressRepaired = false, .missing = std::move(report.missingMembers)};
    for (const std::string& member : report.failedMembers) {
        reading.progressRepaired = reading.progressRepaired || CarriesProgress(member);
    }
    // The money is the one member a save never goes without: a file that lacks it would start
    // the player from nothing as surely as a damaged one.
    for (const std::string& member : reading.missing) {
        if (std::string_view(kMoney).starts_with(member)) {
            reading.repairs.push_back(std::string(kMoney) + ": the file has no such member");
            reading.progressRepaired = true;
            break;
        }
    }
    SaveRecordCheck::Repairs checked = SaveRecordCheck::Repair(data);
    reading.progressRepaired = reading.progressRepaired || checked.progress;
    for (std::string& message : checked.messages) {
        reading.repairs.push_back(std::move(message));
    }
    return data;
}

PlayerData::PlayerData() = default;

// The asset goes with the engine, at the end of a run: what is handed to the disk is written first.
PlayerData::~PlayerData() = default;

std::filesystem::path PlayerData::FilePath() {
    return Platform::Application::PersistentDataPath().string() + "/" + std::string(m_FileName);
}

void PlayerData::LoadData() {
    m_Loaded = false;
    m_KeepsBackupAside = false;
    if (Platform::Application::PersistentDataPath().empty()) {
        Core::Logger::LogError(kTag, " Player Data Can't Load. New Data Created: " + std::string(kNoFolder));
        m_Data = Local::GameData{};
        return;
    }
    // A save kept elsewhere through a link is read, and backed up where it really is; copies
    // and moves stay in the data folder, at the link's own name.
    const std::filesystem::path file = FilePath();
    const bool link = Platform::DurableFile::IsLink(file);
    const std::filesystem::path path = Platform::DurableFile::Resolve(file);
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(path, kMaxFileBytes);
    if (read.status == Platform::DurableReadStatus::NotFound && !link) {
        LoadMissing(path);
        return;
    }
    const bool empty = read.status == Platform::DurableReadStatus::Ok && read.bytes.empty();
    if (empty && !link) {
        LoadEmpty(file, path);
        return;
    }
    std::string problem = empty ? path.string() + " is empty" : read.error;
    if (read.status == Platform::DurableReadStatus::Ok && !empty && Adopt(file, path, read.bytes, problem, true)) {
        return;
    }
    LoadUnreadable(file, path, link, problem);
}

// No save: a new game, unless the backup holds the last good one (a save lost, or moved away).
void PlayerData::LoadMissing(const std::filesystem::path& path) {
    std::string problem;
    if (AdoptBackup(path, false, problem)) {
        Core::Logger::LogWarning(kTag, "there is no " + path.string() + "; the backup is played");
        return;
    }
    // The fixed line reads like a failure on a first start: it says at once that nothing was lost.
    Core::Logger::Log(kTag, " Player Data Can't Load. New Data Created: there is no save yet, a new game starts");
    InstallNewGame();
}

// A file with no text holds no record: a new game starts, unless the backup holds the last good
// save; then the empty file goes aside, as the next save would otherwise rotate the good backup out.
void PlayerData::LoadEmpty(const std::filesystem::path& file, const std::filesystem::path& path) {
    std::string problem;
    if (!AdoptBackup(path, false, problem)) {
        Install(Local::GameData{}, path);
        return;
    }
    const Platform::KeptCopies::Result kept = KeptAside(file).MoveIn();
    Core::Logger::LogWarning(kTag, path.string() + " is empty" +
                                       (kept.ok ? "; it is kept as " + kept.path.string()
                                                : "; it cannot be kept aside (" + kept.error + ")"));
}

// A file that holds no save goes aside whole, and the backup is tried before a new game. A link
// goes aside itself: what it names may be anything of the system's, and is left as it is.
void PlayerData::LoadUnreadable(const std::filesystem::path& file, const std::filesystem::path& path, bool link,
                                const std::string& problem) {
    std::error_code error;
    const std::filesystem::path named = link ? std::filesystem::read_symlink(file, error) : path;
    const std::string found =
        link ? file.string() + " is a link to " + named.string() + ", which holds no save (" + problem + ")" : problem;
    const Platform::KeptCopies::Result kept = KeptAside(file).MoveIn();
    if (!kept.ok) {
        // Writing over a file that could be neither read nor moved would lose it for good.
        Core::Logger::LogError(kTag, " Player Data Can't Load: " + found + "; it cannot be kept aside either (" +
                                         kept.error + "), so the game plays a new game and saves nothing over it");
        m_Data = Local::GameData{};
        return;
    }
    Core::Logger::LogError(kTag, " Player Data Can't Load: " + found + "; " + (link ? "the link" : "the file") +
                                     " is kept as " + kept.path.string() +
                                     (link ? ", and " + named.string() + " is left as it is" : std::string()));
    // The folder's own backup first, as the saves from now on go to a file of the folder; then
    // the one beside the file a link named, where the saves through it kept theirs.
    std::string backupProblem;
    if (!AdoptBackup(file, false, backupProblem) && !(path != file && AdoptBackup(path, false, backupProblem))) {
        Core::Logger::LogError(kTag, " Player Data Can't Load. New Data Created: the backup cannot be used either (" +
                                         backupProblem + ")");
        InstallNewGame();
    }
}

bool PlayerData::Adopt(const std::filesystem::path& file, const std::filesystem::path& path, const std::string& bytes,
                       std::string& problem, bool mayPlayBackup) {
    SaveReading reading;
    std::optional<Local::GameData> data = ReadSave(path, bytes, problem, reading);
    if (!data) {
        return false;
    }
    // A link is followed only to a save: the saves would otherwise replace some other file.
    if (file != path && reading.progressRepaired) {
        problem = path.string() + " does not read as a save (" + reading.repairs.front() + ")";
        return false;
    }
    for (const std::string& message : reading.repairs) {
        Core::Logger::LogWarning(kTag, path.string() + ": " + message + "; that member keeps its new-game value");
    }
    if (!reading.repairs.empty()) {
        KeepAsRead(file, bytes);
        m_KeepsBackupAside = true;
    }
    std::string backupProblem;
    if (reading.progressRepaired && mayPlayBackup && AdoptBackup(path, true, backupProblem)) {
        return true;
    }
    Install(std::move(*data), path);
    return true;
}

void PlayerData::KeepAsRead(const std::filesystem::path& file, const std::string& bytes) {
    const Platform::KeptCopies::Result kept = KeptAside(file).CopyIn(bytes);
    if (kept.ok) {
        Core::Logger::LogWarning(kTag, "the file as it was read is kept as " + kept.path.string());
    } else {
        Core::Logger::LogError(kTag, "the file as it was read cannot be kept: " + kept.error);
    }
}

// Plays the backup of `path` when it holds a save (one that needs no repair at all when
// `onlyClean`); the run's saves then leave it where it is.
bool PlayerData::AdoptBackup(const std::filesystem::path& path, bool onlyClean, std::string& problem) {
    const std::filesystem::path backup = Platform::DurableFile::BackupPath(path);
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(backup, kMaxFileBytes);
    problem = read.status == Platform::DurableReadStatus::NotFound ? "there is none" : read.error;
    if (read.status != Platform::DurableReadStatus::Ok) {
        return false;
    }
    problem = backup.string() + " is empty";
    if (read.bytes.empty()) {
        return false;
    }
    if (onlyClean) {
        SaveReading reading;
        if (!ReadSave(backup, read.bytes, problem, reading) || !reading.repairs.empty()) {
            return false;
        }
    }
    if (!Adopt(backup, backup, read.bytes, problem, false)) {
        return false;
    }
    m_KeepsBackupAside = true;
    Core::Logger::LogWarning(kTag, "the last good save, " + backup.string() + ", is played instead");
    return true;
}

void PlayerData::Install(Local::GameData data, const std::filesystem::path& path) {
    m_Data = std::move(data);
    m_Loaded = true;
    Core::Logger::Log(kTag, " Player Data Loaded " + path.string());
}

void PlayerData::InstallNewGame() {
    m_Data = Local::GameData{};
    m_Loaded = true;
}

// The record is a value that PlayerData alone owns and nobody keeps a reference into, so the
// save serialises it where it is: what any later change writes is always the live m_Data.
void PlayerData::SaveData() {
    ReportBackgroundOutcomes();
    if (Platform::Application::PersistentDataPath().empty()) {
        m_LastSaveFailed = true;
        m_LastSaveError = kNoFolder;
        Core::Logger::LogError(kTag, " Player Data Can't Save: " + std::string(kNoFolder));
        return;
    }
    if (!m_Loaded) {
        Core::Logger::LogWarning(kTag, " Player Data Can't Save: the save file has not been loaded yet, and a save now "
                                       "would write a new game over it; nothing is written");
        return;
    }
    // A throwaway save (a balancing run's, every two seconds of play) is read by nobody before the
    // run ends: after the first, which shows the run is playing, it is written when the run
    // flushes its saves.
    if (!Platform::Application::FlushesSaves() && Platform::Application::SavesInBackground() && m_Writer) {
        m_SavePending = true;
        m_LastSaveFailed = false;
        CountSave(FilePath());
        SaveProgress();
        return;
    }
    if (Write(FilePath(), Platform::Json::Write(m_Data))) {
        CountSave(FilePath());
    }
    SaveProgress();
}

// A run saves every two seconds: a line at each would bury the console. The first save of the
// run is said in full (tools and tests look for it: the run plays, and this is where its save
// goes), then a count every few minutes of play, and the total when the run ends.
void PlayerData::CountSave(const std::filesystem::path& path) {
    ++m_SavesThisRun;
    if (m_SavesThisRun == 1) {
        Core::Logger::Log(kTag, " Player Data Saved " + path.string());
    } else if (m_SavesThisRun % kSavesPerCountLine == 0) {
        ReportSaveCount();
    }
}

void PlayerData::ReportSaveCount() const {
    Core::Logger::Log(kTag, " Player Data Saves: " + std::to_string(m_SavesThisRun) + " in this run, to " +
                                FilePath().string());
}

void PlayerData::SaveProgress() {
    if (PrestigeProgress* progress = PrestigeProgress::Instance()) {
        progress->Save();
    }
}

bool PlayerData::Write(const std::filesystem::path& path, std::string bytes) {
    // A throwaway save (a balancing run's) needs neither the disk's word nor a backup.
    const bool durable = Platform::Application::FlushesSaves();
    const Platform::DurableReplaceOptions options{.keepBackup = durable && !m_KeepsBackupAside, .flush = durable};
    if (!Platform::Application::SavesInBackground()) {
        const Platform::DurableFileResult written = Platform::DurableFile::Replace(path, bytes, options);
        Report(written);
        return written.ok;
    }
    if (!m_Writer || m_WriterTarget != path || m_WriterKeepsBackup != options.keepBackup) {
        m_Writer.reset();  // flushes the writer of an earlier folder or load
        m_Writer = std::make_unique<Platform::BackgroundWriter>(path, options);
        m_WriterTarget = path;
        m_WriterKeepsBackup = options.keepBackup;
    }
    m_Writer->Submit(std::move(bytes));
    // Counted when the record is handed over, as the disk will hold it or a newer one; a write
    // that fails is reported at the next save or flush.
    m_LastSaveFailed = false;
    return true;
}

void PlayerData::Report(const Platform::DurableFileResult& written) {
    m_LastSaveFailed = !written.ok;
    if (!written.ok) {
        m_LastSaveError = written.error;
        Core::Logger::LogError(kTag, " Player Data Can't Save: " + written.error + std::string(kRetry));
    } else if (!written.warning.empty() && written.warning != m_LastSaveWarning) {
        Core::Logger::LogWarning(kTag, written.warning);  // once, not at every autosave
    }
    m_LastSaveWarning = written.ok ? written.warning : std::string();
}

void PlayerData::ReportBackgroundOutcomes() {
    if (!m_Writer) {
        return;
    }
    for (const Platform::DurableFileResult& outcome : m_Writer->TakeOutcomes()) {
        Report(outcome);
    }
}

void PlayerData::FlushSaves() {
    if (m_SavePending) {
        m_SavePending = false;
        Write(FilePath(), Platform::Json::Write(m_Data));
    }
    if (m_Writer) {
        m_Writer->Flush();
    }
    ReportBackgroundOutcomes();
    if (PrestigeProgress* progress = PrestigeProgress::Instance()) {
        progress->Flush();
    }
}

void PlayerData::ResetData() {
    m_Data = Local::GameData{};
    SaveData();
}

Local::MapData& PlayerData::MapRecord(std::size_t _mapIndex) {
    std::vector<Local::MapData>& maps = m_Data.m_MapsData;
    if (_mapIndex >= maps.size()) {
        Core::Logger::LogWarning(kTag, "the save has no record of map " + std::to_string(_mapIndex) + "; a new one is made");
        maps.resize(_mapIndex + 1);
    }
    return maps[_mapIndex];
}

void PlayerData::CreateInGameCurrencies() { m_Data.m_InGameCurrencies.m_Coin = Local::Currency{}; }

void PlayerData::SaveInGameCurrencies() { IncreaseCoin(m_Data.m_InGameCurrencies.m_Coin.m_Value); }

void PlayerData::IncreaseCoin(std::int64_t _amount) {
    m_Data.m_Currencies.m_Coin.m_Value = Earn(m_Data.m_Currencies.m_Coin.m_Value, _amount);
    // Every coin banked counts toward the long game, which outlives this record.
    if (PrestigeProgress* progress = PrestigeProgress::Instance()) {
        progress->Earn(_amount);
    }
}

void PlayerData::DecreaseCoin(std::int64_t _amount) {
    m_Data.m_Currencies.m_Coin.m_Value = Spend(m_Data.m_Currencies.m_Coin.m_Value, _amount);
}

void PlayerData::IncreaseInGameCoin(std::int64_t _amount) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value = Earn(m_Data.m_InGameCurrencies.m_Coin.m_Value, _amount);
}

void PlayerData::DecreaseInGameCoin(std::int64_t _amount) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value = Spend(m_Data.m_InGameCurrencies.m_Coin.m_Value, _amount);
}

}  // namespace Korvel::Data
