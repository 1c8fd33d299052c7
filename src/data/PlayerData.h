#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/SingletonScriptableObject.h"
#include "data/local/GameData.h"

namespace Korvel::Data {

// Owns the player's one persisted record and its save file, the data folder's "data.json".
// Users read and change the record through m_Data on every access and keep no reference into
// it across calls.
//
// The file is outside input: a save replaces it durably and keeps the previous good file as
// "data.json.bak"; a file that cannot be read is kept as "data.json.corrupt" and the backup is
// tried before a new game starts. A failed save keeps the record in memory, and the next save
// (every 2 seconds in play) tries again.
class PlayerData : public Core::Utilities::SingletonScriptableObject<PlayerData> {
public:
    static constexpr std::string_view m_FileName = "data.json";
    // Far above any real save (a few kilobytes), far below trouble.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    Local::GameData m_Data;

    void LoadData();
    void SaveData();
    void ResetData();

    // Starts a level run's money at zero.
    void CreateInGameCurrencies();
    // Banks the run's money into the persistent money; the run's money itself stays as it is.
    void SaveInGameCurrencies();

    // No range check and no cap: callers that spend check the balance first.
    void IncreaseCoin(std::int64_t _amount);
    void DecreaseCoin(std::int64_t _amount);
    void IncreaseInGameCoin(std::int64_t _amount);
    void DecreaseInGameCoin(std::int64_t _amount);

    static std::filesystem::path FilePath();

private:
    void RecoverFromBackup(const std::filesystem::path& path);
    void Install(Local::GameData data, const std::filesystem::path& path);
};

}  // namespace Korvel::Data
