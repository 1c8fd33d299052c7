#pragma once

#include <cstddef>
#include <map>
#include <set>

#include "platform/storage/FileSystem.h"
#include "platform/storage/PosixFileSystem.h"

namespace TestSupport {

// The system's own file system with faults on demand, installed as the durable files' file
// system for as long as it lives:
// - a kind of call fails with an errno value, after letting a number of such calls through;
// - writes go short, taking at most a few bytes each;
// - the sequence stops before a chosen call, as a kill would: the call throws Killed and the
//   files stay as they were at that moment (descriptors left open are closed at the end).
class FaultyFileSystem : public Platform::PosixFileSystem {
public:
    enum class Call { Open, Write, Read, Sync, Close, Status, LinkStatus, Rename, Link, Unlink, RemoveFolder };
    struct Killed {};

    FaultyFileSystem() { Platform::FileSystem::SetCurrentForTests(this); }
    ~FaultyFileSystem() override {
        Platform::FileSystem::SetCurrentForTests(nullptr);
        for (const int fd : m_Open) {
            PosixFileSystem::Close(fd);
        }
    }
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

    void Fail(Call call, int code, int letThrough = 0) { m_Faults[call] = {code, letThrough}; }
    void ShortWrites(std::size_t most) { m_MostPerWrite = most; }
    // Stops before the call numbered `call` (0 is the first call made after this).
    void KillBefore(int call) {
        m_KillAt = m_Calls + call;
    }
    int Calls() const { return m_Calls; }
    // The calls of one kind made so far: what a save costs, call by call.
    int Calls(Call call) const {
        const auto made = m_ByKind.find(call);
        return made == m_ByKind.end() ? 0 : made->second;
    }

    int Open(const std::filesystem::path& path, int flags, mode_t mode, int& fd) override {
        if (const int code = Enter(Call::Open)) {
            return code;
        }
        const int code = PosixFileSystem::Open(path, flags, mode, fd);
        if (code == 0) {
            m_Open.insert(fd);
        }
        return code;
    }
    int Write(int fd, std::string_view bytes, std::size_t& written) override {
        if (const int code = Enter(Call::Write)) {
            return code;
        }
        return PosixFileSystem::Write(fd, bytes.substr(0, m_MostPerWrite), written);
    }
    int Read(int fd, char* buffer, std::size_t size, std::size_t& count) override {
        return Guarded(Call::Read, [&] { return PosixFileSystem::Read(fd, buffer, size, count); });
    }
    int Sync(int fd) override { return Guarded(Call::Sync, [&] { return PosixFileSystem::Sync(fd); }); }
    int Close(int fd) override {
        if (const int code = Enter(Call::Close)) {
            return code;
        }
        m_Open.erase(fd);
        return PosixFileSystem::Close(fd);
    }
    int Status(int fd, struct stat& info) override { return Guarded(Call::Status, [&] { return PosixFileSystem::Status(fd, info); }); }
    int LinkStatus(const std::filesystem::path& path, struct stat& info) override {
        return Guarded(Call::LinkStatus, [&] { return PosixFileSystem::LinkStatus(path, info); });
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Guarded(Call::Rename, [&] { return PosixFileSystem::Rename(from, to); });
    }
    int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Guarded(Call::Link, [&] { return PosixFileSystem::Link(from, to); });
    }
    int Unlink(const std::filesystem::path& path) override { return Guarded(Call::Unlink, [&] { return PosixFileSystem::Unlink(path); }); }
    int RemoveFolder(const std::filesystem::path& path) override {
        return Guarded(Call::RemoveFolder, [&] { return PosixFileSystem::RemoveFolder(path); });
    }

private:
    struct Fault {
        int code = 0;
        int letThrough = 0;
    };

    template <class Make>
    int Guarded(Call call, Make make) {
        if (const int code = Enter(call)) {
            return code;
        }
        return make();
    }

    // The errno value this call fails with, or 0 to make it.
    int Enter(Call call) {
        if (m_Calls++ == m_KillAt) {
            throw Killed{};
        }
        ++m_ByKind[call];
        const auto fault = m_Faults.find(call);
        if (fault == m_Faults.end()) {
            return 0;
        }
        if (fault->second.letThrough > 0) {
            --fault->second.letThrough;
            return 0;
        }
        return fault->second.code;
    }

    std::map<Call, Fault> m_Faults;
    std::size_t m_MostPerWrite = static_cast<std::size_t>(-1);
    int m_Calls = 0;
    std::map<Call, int> m_ByKind;
    int m_KillAt = -1;
    std::set<int> m_Open;
};

}  // namespace TestSupport
