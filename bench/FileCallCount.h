#pragma once

// Counts the file-system calls that durable writes make, kind by kind, while it is installed as
// their file system. Calls counted here are the real calls of the operating system, made through
// the same interface the game's saves use, so two ways of saving can be compared call for call:
// a figure that holds on any disk, however noisy its flushes are.
#include <array>
#include <atomic>
#include <cstddef>
#include <string_view>

#include "platform/storage/FileSystem.h"
#include "platform/storage/PosixFileSystem.h"

namespace BenchSupport {

class FileCallCount : public Platform::PosixFileSystem {
public:
    enum class Call : std::size_t { Open, Write, Read, Sync, Close, Status, LinkStatus, Rename, Link, Unlink, RemoveFolder };
    static constexpr std::size_t kCalls = 11;
    static constexpr std::array<std::string_view, kCalls> kNames = {
        "open", "write", "read", "fsync", "close", "fstat", "lstat", "rename", "link", "unlink", "rmdir"};

    using Counts = std::array<std::size_t, kCalls>;

    FileCallCount() { Platform::FileSystem::SetCurrentForTests(this); }
    ~FileCallCount() override { Platform::FileSystem::SetCurrentForTests(nullptr); }
    FileCallCount(const FileCallCount&) = delete;
    FileCallCount& operator=(const FileCallCount&) = delete;

    // The calls made so far (the save worker's included).
    Counts Taken() const {
        Counts counts{};
        for (std::size_t call = 0; call < kCalls; ++call) {
            counts[call] = m_Counts[call].load(std::memory_order_relaxed);
        }
        return counts;
    }

    int Open(const std::filesystem::path& path, int flags, mode_t mode, int& fd) override {
        Count(Call::Open);
        return PosixFileSystem::Open(path, flags, mode, fd);
    }
    int Write(int fd, std::string_view bytes, std::size_t& written) override {
        Count(Call::Write);
        return PosixFileSystem::Write(fd, bytes, written);
    }
    int Read(int fd, char* buffer, std::size_t size, std::size_t& count) override {
        Count(Call::Read);
        return PosixFileSystem::Read(fd, buffer, size, count);
    }
    int Sync(int fd) override {
        Count(Call::Sync);
        return PosixFileSystem::Sync(fd);
    }
    int Close(int fd) override {
        Count(Call::Close);
        return PosixFileSystem::Close(fd);
    }
    int Status(int fd, struct stat& info) override {
        Count(Call::Status);
        return PosixFileSystem::Status(fd, info);
    }
    int LinkStatus(const std::filesystem::path& path, struct stat& info) override {
        Count(Call::LinkStatus);
        return PosixFileSystem::LinkStatus(path, info);
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Count(Call::Rename);
        return PosixFileSystem::Rename(from, to);
    }
    int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Count(Call::Link);
        return PosixFileSystem::Link(from, to);
    }
    int Unlink(const std::filesystem::path& path) override {
        Count(Call::Unlink);
        return PosixFileSystem::Unlink(path);
    }
    int RemoveFolder(const std::filesystem::path& path) override {
        Count(Call::RemoveFolder);
        return PosixFileSystem::RemoveFolder(path);
    }

private:
    void Count(Call call) { m_Counts[static_cast<std::size_t>(call)].fetch_add(1, std::memory_order_relaxed); }

    std::array<std::atomic<std::size_t>, kCalls> m_Counts{};
};

}  // namespace BenchSupport
