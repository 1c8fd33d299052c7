#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A file a balancing run writes its figures to (--timeline, --purchases). Only a regular file, or
// a new path in an existing folder, is taken: a pipe or a device named by mistake is neither
// waited on nor replaced. The file is replaced durably at the end of the run, whole or not at all.
class LabOutputFile {
public:
    // Why the path cannot take the figures, naming the option; none when it can.
    static std::optional<std::string> Refusal(std::string_view option, const std::filesystem::path& path);
    // None when written; else what failed.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view text);
};
