/*
 * Searches folder by folder and, within a folder, name by name, so a less preferred name in an
 * earlier folder beats the preferred one in a later folder.
 */
#include "platform/render/FontLookup.h"

#include <system_error>

namespace Platform {

std::optional<std::filesystem::path> FontLookup::Find(std::span<const std::string_view> names) const {
    for (const std::filesystem::path& folder : m_Folders) {
        for (const std::string_view name : names) {
            std::filesystem::path file = folder / name;
            std::error_code error;  // an unreadable folder is one without the font
            if (std::filesystem::is_regular_file(file, error)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Platform
