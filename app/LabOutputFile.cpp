/*
 * Refusal judges a path without touching it, so a caller can turn down a bad one before a long
 * run, and Write puts the finished text there in one replacement.
 */
#include "app/LabOutputFile.h"

#include "platform/storage/DurableFile.h"

std::optional<std::string> LabOutputFile::Refusal(std::string_view option, const std::filesystem::path& path) {
    const std::string named = std::string(option) + " '" + path.string() + "'";
    std::error_code error;
    // Follows links, so a link to a regular file is accepted; with the error code, a missing path
    // is a result and not an exception.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status)) {
            return named + " is not a regular file (a folder, a pipe or a device); give the path of a file to write";
        }
        return std::nullopt;
    }
    // A dangling link looks missing above, so the link itself is examined here.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        return named + " is a link to nothing; give the path of a file to write";
    }
    // A bare name such as "out.csv" has no parent, so the current folder is checked.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error)) {
        return named + ": there is no folder '" + folder.string() + "' to write it in";
    }
    return std::nullopt;
}

std::optional<std::string> LabOutputFile::Write(const std::filesystem::path& path, std::string_view text) {
    const Platform::DurableFileResult written = Platform::DurableFile::Replace(path, text, {});
    if (!written.ok) {
        return written.error;
    }
    return std::nullopt;
}
