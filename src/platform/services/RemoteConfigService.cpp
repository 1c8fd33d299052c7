/*
 * Keeps one store for the whole process and answers from a permanent empty one while none is
 * installed.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/services/InMemoryRemoteConfigStore.h"

namespace Platform {

namespace {

std::unique_ptr<IRemoteConfigStore>& Installed() {
    static std::unique_ptr<IRemoteConfigStore> store;
    return store;
}

}  // namespace

IRemoteConfigStore& RemoteConfigService::Instance() {
    static InMemoryRemoteConfigStore empty;  // only read: the interface has no setter
    if (const auto& store = Installed()) {
        return *store;
    }
    return empty;
}

// Destroys the previous store, so callers should ask Instance() each time instead of keeping its
// reference.
void RemoteConfigService::Install(std::unique_ptr<IRemoteConfigStore> store) { Installed() = std::move(store); }

}  // namespace Platform
