#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Korvel::Data {

// Moving a player's save to another device: Export writes the data folder's save, and the long
// game's progress beside it when there is one, into one file with a CRC-32 of each one's exact
// bytes; Import checks such a file whole (JSON, the envelope, the checksums, then the save's own
// record with the loader's checks, taking nothing that needs a repair, and the progress with its
// own) before it installs them durably, keeping the files they replace as "data.json.bak" and
// "prestige.json.bak". A file that fails a check changes nothing. A file of the first version
// carries no progress: it installs the save alone and leaves the progress in the folder as it is.
// The caller holds the data folder's lock.
class SaveTransfer {
public:
    // Far above a real save (a few kilobytes) with its envelope, well below trouble.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr const char* kGame = "spiralmint-save";
    static constexpr std::int32_t kVersion = 2;
    // Files of this version on are still read.
    static constexpr std::int32_t kOldestVersion = 1;

    enum class Outcome { Done, Refused, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string message;  // what was done, or what is wrong and how to put it right
    };

    // Reads the save of `dataFolder` and writes it to `file`.
    static Result Export(const std::filesystem::path& dataFolder, const std::filesystem::path& file);
    // Checks `file` and installs its save in `dataFolder`.
    static Result Import(const std::filesystem::path& dataFolder, const std::filesystem::path& file);

    // The file Export writes for these save bytes and long-game progress bytes ("" for none).
    static std::string Envelope(const std::string& save, const std::string& prestige = {});
};

}  // namespace Korvel::Data
