#include "data/PlayerData.h"

#include <optional>

#include "core/Logger.h"
#include "platform/json/Json.h"
#include "platform/loop/Application.h"
#include "platform/storage/DurableFile.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "PlayerData";
constexpr std::string_view kNoFolder = "no data folder is set; the host sets it at start-up (--data-dir DIR or the platform's folder)";

// Money wraps around at the 64-bit edge, as the game's original arithmetic does, rather than
// being undefined; real balances stay far below it.
std::int64_t Add(std::int64_t value, std::int64_t amount) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(amount));
}

std::int64_t Subtract(std::int64_t value, std::int64_t amount) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(amount));
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// The record in a save file's text, or none with the reason in `problem`.
std::optional<Local::GameData> ReadSave(const std::filesystem::path& path, std::string_view text, std::string& problem) {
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
    for (const std::string& message : Platform::Json::Read(parsed.value, data).messages) {
        Core::Logger::LogWarning(kTag, path.string() + ": " + message + "; that member keeps its new-game value");
    }
    return data;
}

// A file that cannot be read is never overwritten by the next save: it goes out of the way.
void SetAside(const std::filesystem::path& path, const std::string& problem) {
    const std::filesystem::path aside = WithSuffix(path, ".corrupt");
    const Platform::DurableFileResult moved = Platform::DurableFile::MoveAside(path, aside);
    Core::Logger::LogError(kTag, " Player Data Can't Load: " + problem +
                                     (moved.ok ? "; the file is kept as " + aside.string()
                                               : "; it could not be kept aside either: " + moved.error));
}

}  // namespace

std::filesystem::path PlayerData::FilePath() {
    return Platform::Application::PersistentDataPath().string() + "/" + std::string(m_FileName);
}

void PlayerData::LoadData() {
    if (Platform::Application::PersistentDataPath().empty()) {
        Core::Logger::LogError(kTag, " Player Data Can't Load. New Data Created: " + std::string(kNoFolder));
        m_Data = Local::GameData{};
        return;
    }
    const std::filesystem::path path = FilePath();
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(path, kMaxFileBytes);
    if (read.status == Platform::DurableReadStatus::NotFound) {
        Core::Logger::Log(kTag, " Player Data Can't Load. New Data Created");
        m_Data = Local::GameData{};
        return;
    }
    std::string problem = read.error;
    if (read.status == Platform::DurableReadStatus::Ok) {
        if (read.bytes.empty()) {
            Install(Local::GameData{}, path);  // a file with no text holds no record
            return;
        }
        if (std::optional<Local::GameData> data = ReadSave(path, read.bytes, problem)) {
            Install(std::move(*data), path);
            return;
        }
    }
    SetAside(path, problem);
    RecoverFromBackup(path);
}

void PlayerData::RecoverFromBackup(const std::filesystem::path& path) {
    const std::filesystem::path backup = Platform::DurableFile::BackupPath(path);
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(backup, kMaxFileBytes);
    std::string problem = read.error;
    if (read.status == Platform::DurableReadStatus::Ok) {
        problem = backup.string() + " is empty";
        if (!read.bytes.empty()) {
            if (std::optional<Local::GameData> data = ReadSave(backup, read.bytes, problem)) {
                Core::Logger::LogWarning(kTag, "the last good save, " + backup.string() + ", is played instead");
                Install(std::move(*data), backup);
                return;
            }
        }
    }
    Core::Logger::LogError(kTag, " Player Data Can't Load. New Data Created: the backup cannot be used either (" + problem + ")");
    m_Data = Local::GameData{};
}

void PlayerData::Install(Local::GameData data, const std::filesystem::path& path) {
    m_Data = std::move(data);
    Core::Logger::Log(kTag, " Player Data Loaded " + path.string());
}

// The record is a value that PlayerData alone owns and nobody keeps a reference into, so the
// save serialises it where it is: what any later change writes is always the live m_Data.
void PlayerData::SaveData() {
    if (Platform::Application::PersistentDataPath().empty()) {
        Core::Logger::LogError(kTag, " Player Data Can't Save: " + std::string(kNoFolder));
        return;
    }
    const std::filesystem::path path = FilePath();
    // A throwaway save (a balancing run's) needs neither the disk's word nor a backup.
    const bool durable = Platform::Application::FlushesSaves();
    const Platform::DurableFileResult written =
        Platform::DurableFile::Replace(path, Platform::Json::Write(m_Data), {.keepBackup = durable, .flush = durable});
    if (!written.ok) {
        Core::Logger::LogError(kTag, " Player Data Can't Save: " + written.error +
                                         "; the game keeps playing on the data in memory and tries again at the next save");
        return;
    }
    Core::Logger::Log(kTag, " Player Data Saved " + path.string());
}

void PlayerData::ResetData() {
    m_Data = Local::GameData{};
    SaveData();
}

void PlayerData::CreateInGameCurrencies() { m_Data.m_InGameCurrencies.m_Coin = Local::Currency{}; }

void PlayerData::SaveInGameCurrencies() { IncreaseCoin(m_Data.m_InGameCurrencies.m_Coin.m_Value); }

void PlayerData::IncreaseCoin(std::int64_t _amount) {
    m_Data.m_Currencies.m_Coin.m_Value = Add(m_Data.m_Currencies.m_Coin.m_Value, _amount);
}

void PlayerData::DecreaseCoin(std::int64_t _amount) {
    m_Data.m_Currencies.m_Coin.m_Value = Subtract(m_Data.m_Currencies.m_Coin.m_Value, _amount);
}

void PlayerData::IncreaseInGameCoin(std::int64_t _amount) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value = Add(m_Data.m_InGameCurrencies.m_Coin.m_Value, _amount);
}

void PlayerData::DecreaseInGameCoin(std::int64_t _amount) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value = Subtract(m_Data.m_InGameCurrencies.m_Coin.m_Value, _amount);
}

}  // namespace Korvel::Data
