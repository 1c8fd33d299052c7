/*
 * Passes each file operation to the matching POSIX call and hands a failure back as its errno
 * value. Every call but close goes through one retry loop, so callers do not see EINTR from the
 * others. Descriptors, byte counts and status come back through reference parameters, with the
 * return value kept for the error code.
 */
#include "platform/storage/PosixFileSystem.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

namespace {

// 0 when the call succeeded, else its errno; a call interrupted by a signal is made again.
template <class Call>
int Retrying(Call call) {
    for (;;) {
        if (call() >= 0) {
            return 0;
        }
        // errno is read straight after the failed call, before anything else can overwrite it.
        if (errno != EINTR) {
            return errno;
        }
    }
}

}  // namespace

int PosixFileSystem::Open(const std::filesystem::path& path, int flags, mode_t mode, int& fd) {
    // The value of the assignment is what the loop tests, so fd ends as the last try's result: a
    // descriptor, or -1 on failure.
    return Retrying([&] { return fd = ::open(path.c_str(), flags, mode); });
}

int PosixFileSystem::Write(int fd, std::string_view bytes, std::size_t& written) {
    ssize_t count = 0;
    const int code = Retrying([&] { return count = ::write(fd, bytes.data(), bytes.size()); });
    // A failed count is -1, which would become a huge size, so 0 is reported instead. A short
    // write is a success: 10 bytes offered and 4 taken gives code 0 and 4 written.
    written = code == 0 ? static_cast<std::size_t>(count) : 0;
    return code;
}

int PosixFileSystem::Read(int fd, char* buffer, std::size_t size, std::size_t& count) {
    ssize_t read = 0;
    const int code = Retrying([&] { return read = ::read(fd, buffer, size); });
    // A count of 0 means end of file only when the code is 0 too.
    count = code == 0 ? static_cast<std::size_t>(read) : 0;
    return code;
}

int PosixFileSystem::Sync(int fd) {
    return Retrying([&] { return ::fsync(fd); });
}

// A close is never retried: on Linux the descriptor is gone even when close reports EINTR.
int PosixFileSystem::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int PosixFileSystem::Status(int fd, struct stat& info) {
    return Retrying([&] { return ::fstat(fd, &info); });
}

int PosixFileSystem::LinkStatus(const std::filesystem::path& path, struct stat& info) {
    return Retrying([&] { return ::lstat(path.c_str(), &info); });
}

int PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Retrying([&] { return ::rename(from.c_str(), to.c_str()); });
}

int PosixFileSystem::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Retrying([&] { return ::link(from.c_str(), to.c_str()); });
}

int PosixFileSystem::Unlink(const std::filesystem::path& path) {
    return Retrying([&] { return ::unlink(path.c_str()); });
}

int PosixFileSystem::RemoveFolder(const std::filesystem::path& path) {
    // rmdir takes only an empty folder; one with files in it comes back as an error, untouched.
    return Retrying([&] { return ::rmdir(path.c_str()); });
}

}  // namespace Platform
