#include "platform/storage/DurableFile.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Because(std::string what, int code) {
    return what + ": " + std::generic_category().message(code);
}

DurableFileResult Succeeded() {
    return {.ok = true, .error = {}};
}

DurableFileResult Failed(std::string error) {
    return {.ok = false, .error = std::move(error)};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Removes a file we made; a file that is not there is already gone.
void Discard(const fs::path& path) {
    ::unlink(path.c_str());
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int Sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Writes `bytes` as a new file at `path`, on disk before it returns. A leftover of an
// interrupted save is removed first, so the data always goes into a fresh file and never
// through a stale link into another one.
std::string WriteNewFile(const fs::path& path, std::string_view bytes, bool flush) {
    Discard(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Because("cannot create " + Quoted(path), errno);
    }
    std::string error;
    if (const int code = WriteAll(fd, bytes); code != 0) {
        error = Because("cannot write " + Quoted(path), code);
    } else if (const int syncCode = flush ? Sync(fd) : 0; syncCode != 0) {
        error = Because("cannot flush " + Quoted(path) + " to disk", syncCode);
    }
    if (::close(fd) != 0 && error.empty()) {
        error = Because("cannot close " + Quoted(path), errno);
    }
    return error;
}

// Folders that cannot be flushed (EINVAL) keep their entries as the file system sees fit.
std::string SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return Because("cannot open the folder " + Quoted(folder), errno);
    }
    const int code = Sync(fd);
    ::close(fd);
    if (code != 0 && code != EINVAL) {
        return Because("cannot flush the folder " + Quoted(folder) + " to disk", code);
    }
    return {};
}

// Errors of link() that mean "this file system does not do hard links here"; a copy serves.
bool LinksUnsupported(int code) {
    return code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

// Puts the current target at its backup name in one rename, so the backup too is always a
// whole file: the old backup until the rename, the previous target after it.
std::string KeepBackup(const fs::path& target, bool flush) {
    const fs::path backup = DurableFile::BackupPath(target);
    const fs::path staging = DurableFile::TempPath(backup);
    const std::string failure = "cannot keep " + Quoted(target) + " as " + Quoted(backup);
    Discard(staging);
    if (::link(target.c_str(), staging.c_str()) != 0) {
        const int code = errno;
        if (!LinksUnsupported(code)) {
            return Because(failure, code);
        }
        const DurableReadResult current = DurableFile::ReadAll(target, std::numeric_limits<std::size_t>::max());
        if (current.status != DurableReadStatus::Ok) {
            return failure + ": " + current.error;
        }
        if (std::string error = WriteNewFile(staging, current.bytes, flush); !error.empty()) {
            Discard(staging);
            return failure + ": " + error;
        }
    }
    if (::rename(staging.c_str(), backup.c_str()) != 0) {
        const int code = errno;
        Discard(staging);
        return Because(failure, code);
    }
    return {};
}

}  // namespace

fs::path DurableFile::TempPath(const fs::path& target) {
    return WithSuffix(target, ".tmp");
}

fs::path DurableFile::BackupPath(const fs::path& target) {
    return WithSuffix(target, ".bak");
}

DurableFileResult DurableFile::Replace(const fs::path& target, std::string_view bytes,
                                       const DurableReplaceOptions& options) {
    struct stat current {};
    const bool exists = ::lstat(target.c_str(), &current) == 0;
    if (exists && S_ISDIR(current.st_mode)) {
        return Failed("cannot replace " + Quoted(target) + ": it is a folder, not a file; move it away");
    }
    const fs::path temp = TempPath(target);
    if (std::string error = WriteNewFile(temp, bytes, options.flush); !error.empty()) {
        Discard(temp);
        return Failed(std::move(error));
    }
    if (options.keepBackup && exists) {
        if (std::string error = KeepBackup(target, options.flush); !error.empty()) {
            Discard(temp);
            return Failed(std::move(error));
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        Discard(temp);
        return Failed(Because("cannot rename " + Quoted(temp) + " over " + Quoted(target), code));
    }
    if (!options.flush) {
        return Succeeded();
    }
    if (std::string error = SyncFolder(FolderOf(target)); !error.empty()) {
        return Failed(Quoted(target) + " was replaced, but may not survive a power cut: " + error);
    }
    return Succeeded();
}

DurableReadResult DurableFile::ReadAll(const fs::path& path, std::size_t maxBytes) {
    DurableReadResult result;
    // Non-blocking, so that a pipe put where a file belongs cannot hang the game at open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        result.status = code == ENOENT ? DurableReadStatus::NotFound : DurableReadStatus::ReadError;
        result.error = Because("cannot open " + Quoted(path), code);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = Because("cannot read " + Quoted(path), errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "cannot read " + Quoted(path) + ": it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = DurableReadStatus::TooLarge;
        result.error = Quoted(path) + " is " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " allowed";
    } else {
        result.status = DurableReadStatus::Ok;
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t count = ::read(fd, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                result.status = DurableReadStatus::ReadError;
                result.error = Because("cannot read " + Quoted(path), errno);
                break;
            }
            if (count == 0) {
                break;
            }
            if (static_cast<std::size_t>(count) > maxBytes - result.bytes.size()) {
                // It grew while we read it.
                result.status = DurableReadStatus::TooLarge;
                result.error = Quoted(path) + " is more than the " + std::to_string(maxBytes) + " bytes allowed";
                break;
            }
            result.bytes.append(chunk, static_cast<std::size_t>(count));
        }
    }
    ::close(fd);
    if (result.status != DurableReadStatus::Ok) {
        result.bytes.clear();
    }
    return result;
}

DurableFileResult DurableFile::MoveAside(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Failed(Because("cannot move " + Quoted(from) + " aside to " + Quoted(to), errno));
    }
    if (std::string error = SyncFolder(FolderOf(to)); !error.empty()) {
        return Failed(Quoted(from) + " was moved aside to " + Quoted(to) + ", but may not survive a power cut: " + error);
    }
    return Succeeded();
}

}  // namespace Platform
