#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Keeps a second copy of the game off a data folder that one is using: two games saving into
// one folder replace each other's saves and can show a reader a file between two writes.
// The lock is an advisory lock on "spiralmint.lock" in the folder, held while this object
// lives; the system drops it when the process ends, however it ends, so a crash leaves no
// stale lock behind.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "spiralmint.lock";

    struct Result {
        std::unique_ptr<DataFolderLock> lock;  // none when not taken
        bool busy = false;                     // another process holds it
        std::string error;                     // why it was not taken
    };

    static Result Take(const std::filesystem::path& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : m_Fd(fd) {}

    int m_Fd;
};

}  // namespace Platform
