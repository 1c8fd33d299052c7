#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct DataFolderResult {
    bool ok = false;
    std::filesystem::path path;  // without a trailing separator, so path / "data.json" reads right
    std::string error;
};

// Where the game keeps what lasts from one run to the next (the save file, analytics, the
// remote configuration): the folder given with --data-dir, created if missing, else the
// platform's per-user folder for the game (SDL's pref path; on Android the app's files folder).
class DataFolder {
public:
    static DataFolderResult Resolve(const std::optional<std::filesystem::path>& overridePath);

private:
    static DataFolderResult FromOverride(const std::filesystem::path& folder);
    static DataFolderResult FromPrefPath();
};

}  // namespace Platform
