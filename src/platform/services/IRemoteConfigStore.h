#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The publisher's remote-configuration store as the game sees it: a text per key, answered at
// once. Fetching and caching are the store's own business; the game never waits for them.
class IRemoteConfigStore {
public:
    virtual ~IRemoteConfigStore() = default;

    // The text held under `key`, or `defaultValue` when the store holds nothing for it.
    virtual std::string Get(std::string_view key, std::string_view defaultValue) const = 0;
};

}  // namespace Platform
