#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Copies of a file kept out of the way instead of lost ("data.json.corrupt.1", ".2", ...): each
// new one takes the next number, so the newest has the highest, and at most `limit` are kept:
// the oldest goes when a new one would pass the limit.
class KeptCopies {
public:
    struct Result {
        bool ok = false;
        std::filesystem::path path;  // where the copy is, when ok
        std::string error;
    };

    KeptCopies(std::filesystem::path file, std::string suffix, std::size_t limit);

    // The file itself goes aside, renamed.
    Result MoveIn() const;
    // These bytes (the file as it was read) are kept durably; the file stays where it is.
    Result CopyIn(std::string_view bytes) const;

private:
    // The next number's path, after dropping the oldest copies beyond `limit - 1`.
    std::filesystem::path MakeRoom() const;

    std::filesystem::path m_File;
    std::string m_Suffix;
    std::size_t m_Limit;
};

}  // namespace Platform
