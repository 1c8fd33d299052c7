#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Korvel::Data {

// Moving a player's save to another device: Export writes the data folder's save into one file
// with a CRC-32 of its exact bytes; Import checks such a file whole (JSON, the envelope, the
// checksum, then the save's own record with the loader's checks, taking nothing that needs a
// repair) before it installs the save durably, keeping the save it replaces as "data.json.bak".
// A file that fails a check changes nothing. The caller holds the data folder's lock.
class SaveTransfer {
public:
    // Far above a real save (a few kilobytes) with its envelope, well below trouble.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr const char* kGame = "spiralmint-save";
    static constexpr std::int32_t kVersion = 1;

    enum class Outcome { Done, Refused, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string message;  // what was done, or what is wrong and how to put it right
    };

    // Reads the save of `dataFolder` and writes it to `file`.
    static Result Export(const std::filesystem::path& dataFolder, const std::filesystem::path& file);
    // Checks `file` and installs its save in `dataFolder`.
    static Result Import(const std::filesystem::path& dataFolder, const std::filesystem::path& file);

    // The file Export writes for these save bytes.
    static std::string Envelope(const std::string& save);
};

}  // namespace Korvel::Data
