/*
 * Sets a file, or bytes read from it, aside under numbered names in the file's own folder. Both
 * ways in start with MakeRoom, which scans the folder, clears the lowest numbers and returns the
 * next path; DurableFile then does the rename or the write. No count is remembered between calls,
 * since the numbers are read from the folder each time.
 */
#include "platform/storage/KeptCopies.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// Far beyond any folder's copies; a larger number is not one of ours (and could not go up by one).
constexpr unsigned long kLargestNumber = 1'000'000'000;

// The number of `name` if it is `prefix` followed by a positive whole number.
unsigned long NumberOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) {
        return 0;
    }
    const std::string_view digits = name.substr(prefix.size());
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that is not a digit, so the end check turns down a name
    // such as "3.tmp", a temp file beside a copy.
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && number <= kLargestNumber ? number : 0;
}

}  // namespace

// A limit of 0 is raised to 1: with 0 the clearing loop in MakeRoom would index one past the last
// number.
KeptCopies::KeptCopies(fs::path file, std::string suffix, std::size_t limit)
    : m_File(std::move(file)), m_Suffix(std::move(suffix)), m_Limit(std::max<std::size_t>(limit, 1)) {}

fs::path KeptCopies::MakeRoom() const {
    const std::string prefix = m_File.filename().string() + m_Suffix + ".";
    const fs::path folder = m_File.has_parent_path() ? m_File.parent_path() : fs::path(".");
    std::vector<unsigned long> numbers;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const unsigned long number = NumberOf(entry->path().filename().string(), prefix); number > 0) {
            numbers.push_back(number);
        }
    }
    // A folder is listed in no particular order; sorting puts the oldest copy first and the
    // highest number last.
    std::sort(numbers.begin(), numbers.end());
    auto pathOf = [&](unsigned long number) { return folder / (prefix + std::to_string(number)); };
    // With a limit of 3 and copies 4, 5, 6 and 7, this clears 4 and 5, so the new 8 makes three.
    for (std::size_t i = 0; i + m_Limit <= numbers.size(); ++i) {
        DurableFile::Clear(pathOf(numbers[i]));
    }
    return pathOf(numbers.empty() ? 1 : numbers.back() + 1);
}

KeptCopies::Result KeptCopies::MoveIn() const {
    const fs::path path = MakeRoom();
    const DurableFileResult moved = DurableFile::MoveAside(m_File, path);
    return {.ok = moved.ok, .path = path, .error = moved.error};
}

KeptCopies::Result KeptCopies::CopyIn(std::string_view bytes) const {
    const fs::path path = MakeRoom();
    const DurableFileResult written = DurableFile::Replace(path, bytes, {.keepBackup = false, .flush = true});
    return {.ok = written.ok, .path = path, .error = written.error};
}

}  // namespace Platform
