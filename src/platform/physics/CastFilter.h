#pragma once

#include <cstdint>

namespace Platform {

// Whether casts meet trigger colliders. They do by default, as the game's scene tools expect
// of the usual component engines.
enum class QueryTriggers { Include, Ignore };

// Which colliders a cast may meet: those whose object's layer is in the mask, triggers as asked.
struct CastFilter {
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    std::uint32_t layerMask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Include;

    bool Accepts(int layer, bool isTrigger) const {
        const bool inMask = ((layerMask >> layer) & 1u) != 0;
        return inMask && !(isTrigger && triggers == QueryTriggers::Ignore);
    }
};

}  // namespace Platform
