#pragma once

#include <cstddef>

namespace Platform {

// How much outside JSON (a save file, a remote text) we agree to parse. Both bounds are checked
// before a document is built, so a hostile text costs at most this much memory and no deep
// recursion anywhere.
struct JsonLimits {
    std::size_t maxBytes = 1024 * 1024;
    std::size_t maxDepth = 64;  // the outermost object or array is level 1
};

}  // namespace Platform
