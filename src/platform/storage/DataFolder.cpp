/*
 * Settles which folder the game's data goes in and reports failure as a result with a message. A
 * given override is created if missing and must be a directory; without one, SDL supplies the
 * folder. An override that is present but empty fails and does not fall back to SDL's folder.
 */
#include "platform/storage/DataFolder.h"

#include <system_error>

#include <SDL.h>

namespace Platform {

namespace {

// SDL's pref path ends with a separator; the game appends "/data.json" to the folder itself.
DataFolderResult Found(const std::filesystem::path& folder) {
    std::string text = folder.string();
    // Stops at one character, so the root folder "/" stays "/" and does not become empty.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return {.ok = true, .path = text, .error = {}};
}

DataFolderResult NotFound(std::string error) {
    return {.ok = false, .path = {}, .error = std::move(error)};
}

}  // namespace

DataFolderResult DataFolder::Resolve(const std::optional<std::filesystem::path>& overridePath) {
    return overridePath ? FromOverride(*overridePath) : FromPrefPath();
}

DataFolderResult DataFolder::FromOverride(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return NotFound("the data folder is empty; pass --data-dir a folder the game can write to");
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Whatever create_directories reports for a path already taken by a plain file, this check
    // makes it a failure.
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return NotFound("the data folder '" + folder.string() + "' cannot be made (" + error.message() +
                        "); pass --data-dir a folder the game can write to");
    }
    return Found(folder);
}

DataFolderResult DataFolder::FromPrefPath() {
    // Needs no SDL_Init; SDL creates the folder.
    char* pref = SDL_GetPrefPath("Korvel", "SpiralMint");
    if (pref == nullptr) {
        return NotFound(std::string("the platform gives no data folder for the game (") + SDL_GetError() +
                        "); pass one with --data-dir DIR");
    }
    const std::filesystem::path folder = pref;
    // The path above holds its own copy of the text, so SDL's buffer can go now, but not earlier.
    SDL_free(pref);
    return Found(folder);
}

}  // namespace Platform
