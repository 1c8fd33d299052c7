#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/IRemoteConfigStore.h"

namespace Platform {

// A store whose texts are set in code: for tests, and the empty store the service answers with
// before the host installs one. Implements Get; does not fetch, cache or expire anything.
class InMemoryRemoteConfigStore : public IRemoteConfigStore {
public:
    InMemoryRemoteConfigStore() = default;
    explicit InMemoryRemoteConfigStore(std::map<std::string, std::string, std::less<>> texts) : m_Texts(std::move(texts)) {}

    void Set(std::string key, std::string text) { m_Texts[std::move(key)] = std::move(text); }

    std::string Get(std::string_view key, std::string_view defaultValue) const override;

private:
    std::map<std::string, std::string, std::less<>> m_Texts;
};

}  // namespace Platform
