#pragma once

#include <memory>

#include "platform/services/IRemoteConfigStore.h"

namespace Platform {

// Static front of the remote-configuration store. The host installs the store it chose
// (the desktop file store, a test's in-memory store); until then, and after Install(nullptr),
// the store is empty and every key answers its default.
class RemoteConfigService {
public:
    static IRemoteConfigStore& Instance();
    static void Install(std::unique_ptr<IRemoteConfigStore> store);
};

}  // namespace Platform
