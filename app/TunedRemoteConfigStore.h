#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/RemoteTuning.h"
#include "platform/services/IRemoteConfigStore.h"

// The remote-configuration store of a balancing run with --tune: answers what the store it wraps
// answers (or the authored text, the game's default), with the tunes of that key applied. It
// keeps what it changed and what it could not, for the run to print once the game has read its
// texts.
class TunedRemoteConfigStore : public Platform::IRemoteConfigStore {
public:
    struct Report {
        std::vector<std::string> changes;
        std::vector<std::string> errors;  // a tune whose path names nothing, or whose key was never read
    };

    TunedRemoteConfigStore(std::unique_ptr<Platform::IRemoteConfigStore> store, std::vector<RemoteTuning> tunes);

    std::string Get(std::string_view key, std::string_view defaultValue) const override;

    // What the tunes did, with a tune of a key the game never asked for counted as an error.
    Report Result() const;

private:
    std::unique_ptr<Platform::IRemoteConfigStore> m_Store;
    std::vector<RemoteTuning> m_Tunes;
    mutable std::vector<bool> m_Asked;  // per tune: its key was read
    mutable Report m_Report;
};
