#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/services/InMemoryRemoteConfigStore.h"

namespace Platform {

// The remote-configuration store on desktop: a JSON object of key -> text, read once from a file
// (remote_config.json in the data folder, or the file given with --remote-config), e.g.
//     {"Parameters": {"m_InterstitialCooldown": 45}, "LevelOrder": "{\"m_LevelList\":[\"Level1\"]}"}
// A member's value is the record's JSON text as a string, or the JSON object itself.
// Implements: Get from that snapshot, taken at construction. Does not: fetch over a network,
// refresh, or write back.
// A missing file is an empty store; a file that cannot be read, is too large or is not such an
// object is an empty store with a warning that says how to fix it; a member of another kind
// (number, array...) is left out with a warning.
class DesktopRemoteConfigStore : public InMemoryRemoteConfigStore {
public:
    static constexpr std::string_view kFileName = "remote_config.json";
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    explicit DesktopRemoteConfigStore(const std::filesystem::path& file);

private:
    void Read(const std::filesystem::path& file);
};

}  // namespace Platform
