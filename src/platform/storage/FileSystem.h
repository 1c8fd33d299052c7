#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

namespace Platform {

// The file-system calls that durable saving makes, one virtual each, so that tests can fail any
// of them (a full disk, an I/O error on write or flush, a short write, a refused rename or link)
// or stop the sequence between two of them, as a kill would. Each returns 0 or the errno value
// of the failure, retries EINTR itself and throws nothing.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode, int& fd) = 0;
    // Writes at most `bytes.size()`; `written` says how much went (a short write is no error).
    virtual int Write(int fd, std::string_view bytes, std::size_t& written) = 0;
    virtual int Read(int fd, char* buffer, std::size_t size, std::size_t& count) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Status(int fd, struct stat& info) = 0;                             // fstat
    virtual int LinkStatus(const std::filesystem::path& path, struct stat& info) = 0;  // lstat
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Unlink(const std::filesystem::path& path) = 0;
    virtual int RemoveFolder(const std::filesystem::path& path) = 0;

    // The operating system's own; what every durable file uses unless a test says otherwise.
    static FileSystem& Current();
    // Tests only: every durable file goes through `files` until it is reset with nullptr.
    static void SetCurrentForTests(FileSystem* files);
};

}  // namespace Platform
