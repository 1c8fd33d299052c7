#include "platform/storage/DurableFile.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>

#include "platform/storage/FileSystem.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// Where a leftover that cannot be cleared sits at a temp name, the save steps around it to one
// of these numbered names instead.
constexpr int kStepAroundNames = 8;

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Because(std::string what, int code) {
    return what + ": " + std::generic_category().message(code);
}

DurableFileResult Succeeded(std::string warning = {}) {
    return {.ok = true, .error = {}, .warning = std::move(warning)};
}

DurableFileResult Failed(std::string error) {
    return {.ok = false, .error = std::move(error), .warning = {}};
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

FileSystem& Files() { return FileSystem::Current(); }

// What is at `path` without following a link: none when nothing is.
std::optional<struct stat> Entry(const fs::path& path) {
    struct stat info {};
    if (Files().LinkStatus(path, info) != 0) {
        return std::nullopt;
    }
    return info;
}

double WrittenSeconds(const struct stat& info) {
    return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
}

bool IsFolder(const fs::path& path) {
    const std::optional<struct stat> entry = Entry(path);
    return entry && S_ISDIR(entry->st_mode);
}

// Errors that say the folder takes no new entries at all, so no other name would do either.
bool ReadOnly(int code) { return code == EROFS || code == EACCES; }

std::string ReadOnlyFolder(const fs::path& path, int code) {
    return Because("cannot create " + Quoted(path) + ": the folder " + Quoted(FolderOf(path)) +
                       " is read-only (make it writable, or give the game another folder)",
                   code);
}

// 0 when nothing is at `path` any more (it was a file, a link or an empty folder), else the errno
// value of why it stays.
int ClearOrWhy(const fs::path& path) {
    const int code = Files().Unlink(path);
    if (code == 0 || code == ENOENT) {
        return 0;
    }
    // Linux says EISDIR for a folder, POSIX allows EPERM.
    if ((code == EISDIR || code == EPERM) && IsFolder(path)) {
        return Files().RemoveFolder(path);
    }
    return code;
}

// `path` if it can be cleared for a new file, else the first numbered name beside it that can.
// None when no name can be had; `why` is then the errno value that a read-only folder gives,
// or 0 when the names are taken by folders with files in them.
std::optional<fs::path> FreeName(const fs::path& path, int& why) {
    why = 0;
    for (int number = 0; number <= kStepAroundNames; ++number) {
        const fs::path name = number == 0 ? path : WithSuffix(path, "." + std::to_string(number));
        const int code = ClearOrWhy(name);
        if (code == 0) {
            return name;
        }
        if (ReadOnly(code)) {
            why = code;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const int code = Files().Write(fd, bytes, written); code != 0) {
            return code;
        }
        if (written == 0) {
            return EIO;  // a write that takes nothing would loop for ever
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

// A new file at `path`, created exclusively, so the data never goes through a stale link into
// another file; 0 or the errno value of why not (EEXIST: something is at the name).
int CreateNew(const fs::path& path, int& fd) {
    return Files().Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644, fd);
}

std::string CannotCreate(const fs::path& path, int code) {
    return ReadOnly(code) ? ReadOnlyFolder(path, code) : Because("cannot create " + Quoted(path), code);
}

// Writes `bytes` into the new file `fd` at `path`, on disk before it returns when `flush`, and
// closes it.
std::string Fill(int fd, const fs::path& path, std::string_view bytes, bool flush) {
    std::string error;
    if (const int code = WriteAll(fd, bytes); code != 0) {
        error = Because("cannot write " + Quoted(path), code);
    } else if (const int syncCode = flush ? Files().Sync(fd) : 0; syncCode != 0) {
        error = Because("cannot flush " + Quoted(path) + " to disk", syncCode);
    }
    if (const int code = Files().Close(fd); code != 0 && error.empty()) {
        error = Because("cannot close " + Quoted(path), code);
    }
    return error;
}

// Makes an entry at `wanted` with `make` (a file created exclusively, a link): mostly nothing is
// there, and a leftover is stepped around (at the first free name of the family) only once `make`
// has found it. The name used comes back in `used`; `make`'s result, or -1 with `error` saying
// why no name is free.
template <class Make>
int AtFreeName(const fs::path& wanted, fs::path& used, std::string& error, Make make) {
    used = wanted;
    const int code = make(used);
    if (code != EEXIST) {
        return code;
    }
    int why = 0;
    const std::optional<fs::path> name = FreeName(wanted, why);
    if (!name) {
        error = why != 0 ? ReadOnlyFolder(wanted, why)
                         : "cannot create " + Quoted(wanted) + ": it and the names beside it are taken by folders; move them away";
        return -1;
    }
    used = *name;
    return make(used);
}

// A new file at the first free name of `path`'s family; the name used comes back in `used`.
std::string WriteAtFreeName(const fs::path& path, std::string_view bytes, bool flush, fs::path& used) {
    int fd = -1;
    std::string error;
    const int code = AtFreeName(path, used, error, [&fd](const fs::path& name) { return CreateNew(name, fd); });
    if (!error.empty()) {
        return error;
    }
    if (code != 0) {
        return CannotCreate(used, code);
    }
    error = Fill(fd, used, bytes, flush);
    if (!error.empty()) {
        Files().Unlink(used);
    }
    return error;
}

// Folders that cannot be flushed (EINVAL) keep their entries as the file system sees fit.
std::string SyncFolder(const fs::path& folder) {
    int fd = -1;
    if (const int code = Files().Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, fd); code != 0) {
        return Because("cannot open the folder " + Quoted(folder), code);
    }
    const int code = Files().Sync(fd);
    Files().Close(fd);
    if (code != 0 && code != EINVAL) {
        return Because("cannot flush the folder " + Quoted(folder) + " to disk", code);
    }
    return {};
}

// Errors of link() that mean "this file system does not do hard links here"; a copy serves.
bool LinksUnsupported(int code) {
    return code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

// The current target as a new file at `staging`: a second link to it where the file system has
// them, else a copy. As with a new file, a leftover at the name is cleared once the link finds it.
std::string StageCopy(const fs::path& target, bool flush, fs::path& staging) {
    const fs::path wanted = staging;
    std::string error;
    const int code = AtFreeName(wanted, staging, error, [&target](const fs::path& name) { return Files().Link(target, name); });
    if (!error.empty()) {
        return error;
    }
    if (code == 0) {
        return {};
    }
    if (!LinksUnsupported(code)) {
        return std::generic_category().message(code);
    }
    const DurableReadResult current = DurableFile::ReadAll(target, std::numeric_limits<std::size_t>::max());
    if (current.status != DurableReadStatus::Ok) {
        return current.error;
    }
    return WriteAtFreeName(wanted, current.bytes, flush, staging);
}

struct BackupOutcome {
    std::string error;    // the save must not go on
    std::string warning;  // the save goes on without a backup
};

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Puts the current target (whose entry is `current`) at its backup name in one rename, so the
// backup too is always a whole file: the old backup until the rename, the previous target after it.
BackupOutcome KeepBackup(const fs::path& target, const struct stat& current, bool flush) {
    const fs::path backup = DurableFile::BackupPath(target);
    const std::optional<struct stat> old = Entry(backup);
    if (old && S_ISDIR(old->st_mode) && Files().RemoveFolder(backup) != 0) {
        return {.error = {}, .warning = "no backup is kept: " + Quoted(backup) + " is a folder with files in it; move it away"};
    }
    const std::string failure = "cannot keep " + Quoted(target) + " as " + Quoted(backup);
    fs::path staging = DurableFile::TempPath(backup);
    if (std::string error = StageCopy(target, flush, staging); !error.empty()) {
        return {.error = failure + ": " + error, .warning = {}};
    }
    const int code = Files().Rename(staging, backup);
    // A rename between two links of one file does nothing (after a kill between the two renames,
    // the backup may be the target's second link): the staging name is then left to remove.
    if (code != 0 || (old && SameFile(*old, current))) {
        Files().Unlink(staging);
    }
    if (code != 0) {
        return {.error = Because(failure, code), .warning = {}};
    }
    return {};
}

// What a replacement of `target` writes: the target itself, or the file its link names.
struct ResolvedTarget {
    fs::path path;
    bool exists = false;
    std::string error;
    struct stat entry {};  // when it exists
};

std::string NotAFile(const fs::path& path, const struct stat& entry) {
    if (S_ISDIR(entry.st_mode)) {
        return "cannot replace " + Quoted(path) + ": it is a folder, not a file; move it away";
    }
    return "cannot replace " + Quoted(path) +
           ": it is not a regular file (a pipe, a device or a socket); give the path of a file";
}

ResolvedTarget ResolveTarget(const fs::path& target, bool followLinks) {
    std::optional<struct stat> entry = Entry(target);
    if (!entry) {
        return {.path = target, .exists = false, .error = {}};
    }
    fs::path path = target;
    if (S_ISLNK(entry->st_mode)) {
        if (!followLinks) {
            return {.path = target, .exists = true, .error = "cannot replace " + Quoted(target) +
                                                              ": it is a symbolic link; give the path of a file"};
        }
        std::error_code error;
        path = fs::canonical(target, error);
        entry = error ? std::nullopt : Entry(path);
        if (!entry) {
            return {.path = target, .exists = true,
                    .error = "cannot replace " + Quoted(target) + ": it is a link to a file that cannot be reached" +
                             (error ? " (" + error.message() + ")" : std::string())};
        }
    }
    if (!S_ISREG(entry->st_mode)) {
        return {.path = path, .exists = true, .error = NotAFile(target, *entry)};
    }
    return {.path = path, .exists = true, .error = {}, .entry = *entry};
}

}  // namespace

fs::path DurableFile::TempPath(const fs::path& target) {
    return WithSuffix(target, ".tmp");
}

fs::path DurableFile::BackupPath(const fs::path& target) {
    return WithSuffix(target, ".bak");
}

fs::path DurableFile::Resolve(const fs::path& path) {
    return ResolveTarget(path, true).path;
}

bool DurableFile::IsLink(const fs::path& path) {
    const std::optional<struct stat> entry = Entry(path);
    return entry && S_ISLNK(entry->st_mode);
}

std::optional<double> DurableFile::LastWritten(const fs::path& path) {
    const std::optional<struct stat> entry = Entry(Resolve(path));
    if (!entry || !S_ISREG(entry->st_mode)) {
        return std::nullopt;
    }
    return WrittenSeconds(*entry);
}

bool DurableFile::Clear(const fs::path& path) { return ClearOrWhy(path) == 0; }

DurableFileResult DurableFile::Replace(const fs::path& target, std::string_view bytes,
                                       const DurableReplaceOptions& options) {
    const ResolvedTarget resolved = ResolveTarget(target, options.followLinks);
    if (!resolved.error.empty()) {
        return Failed(resolved.error);
    }
    fs::path temp;
    if (std::string error = WriteAtFreeName(TempPath(resolved.path), bytes, options.flush, temp); !error.empty()) {
        return Failed(std::move(error));
    }
    std::string warning;
    if (options.keepBackup && resolved.exists) {
        BackupOutcome backup = KeepBackup(resolved.path, resolved.entry, options.flush);
        if (backup.error.empty() && !backup.warning.empty() && options.requireBackup) {
            backup.error = std::move(backup.warning);
        }
        if (!backup.error.empty()) {
            Files().Unlink(temp);
            return Failed(std::move(backup.error));
        }
        warning = std::move(backup.warning);
    }
    if (const int code = Files().Rename(temp, resolved.path); code != 0) {
        Files().Unlink(temp);
        return Failed(Because("cannot rename " + Quoted(temp) + " over " + Quoted(resolved.path), code));
    }
    if (!options.flush) {
        return Succeeded(std::move(warning));
    }
    if (std::string error = SyncFolder(FolderOf(resolved.path)); !error.empty()) {
        return Failed(Quoted(resolved.path) + " was replaced, but may not survive a power cut: " + error);
    }
    return Succeeded(std::move(warning));
}

DurableFileResult DurableFile::Append(const fs::path& path, std::string_view bytes) {
    const std::string notAFile = "cannot append to " + Quoted(path) + ": it is not a regular file (a pipe, a device or a socket)";
    int fd = -1;
    if (const int code = Files().Open(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644, fd); code != 0) {
        // A pipe that nobody reads answers ENXIO to a write open that does not wait.
        return Failed(code == ENXIO ? notAFile : Because("cannot append to " + Quoted(path), code));
    }
    std::string error;
    struct stat info {};
    if (const int code = Files().Status(fd, info); code != 0) {
        error = Because("cannot append to " + Quoted(path), code);
    } else if (!S_ISREG(info.st_mode)) {
        error = notAFile;
    } else if (const int writeCode = WriteAll(fd, bytes); writeCode != 0) {
        error = Because("cannot append to " + Quoted(path), writeCode);
    }
    if (const int code = Files().Close(fd); code != 0 && error.empty()) {
        error = Because("cannot close " + Quoted(path), code);
    }
    return error.empty() ? Succeeded() : Failed(std::move(error));
}

DurableReadResult DurableFile::ReadAll(const fs::path& path, std::size_t maxBytes) {
    DurableReadResult result;
    int fd = -1;
    // Non-blocking, so that a pipe put where a file belongs cannot hang the game at open.
    if (const int code = Files().Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0, fd); code != 0) {
        result.status = code == ENOENT ? DurableReadStatus::NotFound : DurableReadStatus::ReadError;
        result.error = Because("cannot open " + Quoted(path), code);
        return result;
    }
    struct stat info {};
    if (const int code = Files().Status(fd, info); code != 0) {
        result.error = Because("cannot read " + Quoted(path), code);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "cannot read " + Quoted(path) + ": it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = DurableReadStatus::TooLarge;
        result.error = Quoted(path) + " is " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " allowed";
    } else {
        result.status = DurableReadStatus::Ok;
        result.modifiedSeconds = WrittenSeconds(info);
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        char chunk[64 * 1024];
        for (;;) {
            std::size_t count = 0;
            if (const int code = Files().Read(fd, chunk, sizeof chunk, count); code != 0) {
                result.status = DurableReadStatus::ReadError;
                result.error = Because("cannot read " + Quoted(path), code);
                break;
            }
            if (count == 0) {
                break;
            }
            if (count > maxBytes - result.bytes.size()) {
                // It grew while we read it.
                result.status = DurableReadStatus::TooLarge;
                result.error = Quoted(path) + " is more than the " + std::to_string(maxBytes) + " bytes allowed";
                break;
            }
            result.bytes.append(chunk, count);
        }
    }
    Files().Close(fd);
    if (result.status != DurableReadStatus::Ok) {
        result.bytes.clear();
    }
    return result;
}

DurableFileResult DurableFile::MoveAside(const fs::path& from, const fs::path& to) {
    if (const int code = Files().Rename(from, to); code != 0) {
        return Failed(Because("cannot move " + Quoted(from) + " aside to " + Quoted(to), code));
    }
    if (std::string error = SyncFolder(FolderOf(to)); !error.empty()) {
        return Failed(Quoted(from) + " was moved aside to " + Quoted(to) + ", but may not survive a power cut: " + error);
    }
    return Succeeded();
}

}  // namespace Platform
