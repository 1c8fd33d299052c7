#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

// Where the UI's font file is looked for: folders in order, so a font the game ships in its
// content wins over the system's.
class FontLookup {
public:
    // Debian's fonts-dejavu-core.
    static constexpr std::string_view kSystemFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontLookup(std::vector<std::filesystem::path> folders) : m_Folders(std::move(folders)) {}

    // The first of `names` in the first folder that holds one of them; none when no folder does.
    std::optional<std::filesystem::path> Find(std::span<const std::string_view> names) const;
    const std::vector<std::filesystem::path>& GetFolders() const { return m_Folders; }

private:
    std::vector<std::filesystem::path> m_Folders;
};

}  // namespace Platform
