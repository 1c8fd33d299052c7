/*
 * Declares the FileSystem that makes the real system calls; it has no fields, so one instance can
 * serve several threads at once.
 */
#pragma once

#include "platform/storage/FileSystem.h"

namespace Platform {

// The file system as the operating system gives it.
class PosixFileSystem : public FileSystem {
public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode, int& fd) override;
    int Write(int fd, std::string_view bytes, std::size_t& written) override;
    int Read(int fd, char* buffer, std::size_t size, std::size_t& count) override;
    int Sync(int fd) override;
    // The descriptor counts as gone whatever this returns, so a failed close must not be followed
    // by a second one.
    int Close(int fd) override;
    int Status(int fd, struct stat& info) override;
    int LinkStatus(const std::filesystem::path& path, struct stat& info) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Unlink(const std::filesystem::path& path) override;
    int RemoveFolder(const std::filesystem::path& path) override;
};

}  // namespace Platform
