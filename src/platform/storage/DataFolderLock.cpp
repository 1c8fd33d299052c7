/*
 * Takes an exclusive flock on a file in the data folder without waiting, and ties it to the
 * descriptor that the returned object owns.
 */
#include "platform/storage/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        return {.lock = nullptr, .busy = false,
                .error = "cannot open '" + path.string() + "': " + std::generic_category().message(errno)};
    }
    int code = 0;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        code = errno;
        if (code != EINTR) {
            break;
        }
        // A signal cut the call short, so it is made again; the code is cleared because a success
        // on the next try leaves the loop without setting it.
        code = 0;
    }
    if (code != 0) {
        ::close(fd);
        const bool busy = code == EWOULDBLOCK;
        return {.lock = nullptr, .busy = busy,
                .error = busy ? "another Spiral Mint is using the data folder '" + folder.string() + "'"
                              : "cannot lock '" + path.string() + "': " + std::generic_category().message(code)};
    }
    return {.lock = std::unique_ptr<DataFolderLock>(new DataFolderLock(fd)), .busy = false, .error = {}};
}

// Closing the descriptor releases the lock; the file itself stays for the next Take to open.
DataFolderLock::~DataFolderLock() { ::close(m_Fd); }

}  // namespace Platform
