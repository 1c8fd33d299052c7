#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct DurableReplaceOptions {
    // Keep the file being replaced as target + ".bak", so one bad save never costs the last good one.
    bool keepBackup = false;
    // With keepBackup: a backup that cannot be kept (a folder in its place) fails the replacement,
    // which then changes nothing, instead of going on with a warning.
    bool requireBackup = false;
    // Force the file and its folder to disk before it counts as written. Without, a power cut
    // may still take the newest content (never leaving a torn file): for files nobody needs back.
    bool flush = true;
    // A target that is a symbolic link is written through, to the file the link names, with the
    // temp and backup files beside that file (the player may keep the save elsewhere on purpose);
    // without, a link is refused and left alone.
    bool followLinks = true;
};

struct DurableFileResult {
    bool ok = false;
    std::string error;    // what failed and why, naming the file
    std::string warning;  // when ok: something the caller should still report (no backup kept)
};

enum class DurableReadStatus { Ok, NotFound, TooLarge, ReadError };

struct DurableReadResult {
    DurableReadStatus status = DurableReadStatus::ReadError;
    std::string bytes;  // the whole file when Ok
    std::string error;  // empty when Ok
    double modifiedSeconds = 0.0;  // when Ok: when the file was last written, seconds since 1970 UTC
};

// Files that must survive a crash or a power cut at any moment (the save file above all):
// a replacement is written beside the target, flushed to disk and renamed over it, so the
// target is at every instant either the old file or the new one, never a torn mix.
// No operation throws; every failure comes back as an error text.
class DurableFile {
public:
    static std::filesystem::path TempPath(const std::filesystem::path& target);    // target + ".tmp"
    static std::filesystem::path BackupPath(const std::filesystem::path& target);  // target + ".bak"
    // The file a save at `path` really writes: the file a symbolic link names, else the path.
    static std::filesystem::path Resolve(const std::filesystem::path& path);
    // Whether `path` itself is a symbolic link (whatever it names, if anything).
    static bool IsLink(const std::filesystem::path& path);
    // When the regular file at `path` (or the one its link names) was last written, seconds since
    // 1970 UTC; none when there is no such file.
    static std::optional<double> LastWritten(const std::filesystem::path& path);

    // Replaces the target with `bytes`, creating it if absent. Only a regular file (or a link to
    // one) is replaced: a folder, a pipe or a device at the target is refused and left alone.
    // Leftovers of an interrupted save at the temp or backup names are cleared, or stepped
    // around when they cannot be (a folder with files in it): no leftover blocks saving for good;
    // a backup that cannot be kept for such a leftover is a warning, not a failure.
    // On failure the target (and its backup) are as they were and no temp file is left behind,
    // except when only the final flush of the folder fails: the new content is then in place,
    // but the error says it may not survive a power cut.
    static DurableFileResult Replace(const std::filesystem::path& target, std::string_view bytes,
                                     const DurableReplaceOptions& options);

    // Adds `bytes` at the end of a log file in one write, creating it if absent; not flushed to
    // disk. Only a regular file (or a link to one) is written: it is opened without blocking, so
    // a pipe or a device put at its name is refused at once and left alone, never waited on.
    static DurableFileResult Append(const std::filesystem::path& path, std::string_view bytes);

    // The whole file, refused without reading it all when it holds more than `maxBytes`.
    static DurableReadResult ReadAll(const std::filesystem::path& path, std::size_t maxBytes);

    // Renames `from` to `to`, replacing `to`: keeps a file that cannot be read out of the way
    // without losing it.
    static DurableFileResult MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);

    // Removes what sits at `path` if it is a file, a link or an empty folder; true when nothing
    // is there any more.
    static bool Clear(const std::filesystem::path& path);
};

}  // namespace Platform
