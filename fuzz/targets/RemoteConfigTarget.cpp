/*
 * Writes the input as the only file in the scratch folder, opens a store on it, then passes the
 * store's answer for each key to RemoteTextTarget's check.
 */
#include "targets/RemoteConfigTarget.h"

#include "platform/services/DesktopRemoteConfigStore.h"

namespace Fuzz {

Invariants RemoteConfigTarget::Run(std::string_view bytes) const {
    m_Folder.Clear();
    m_Folder.Write(Platform::DesktopRemoteConfigStore::kFileName, bytes);
    const Platform::DesktopRemoteConfigStore store(m_Folder.Path() / Platform::DesktopRemoteConfigStore::kFileName);

    Invariants invariants;
    for (std::string_view key : RemoteTextTarget::kKeys) {
        m_Texts.CheckKey(key, store.Get(key, m_Texts.Fallback(key)), invariants);
    }
    return invariants;
}

}  // namespace Fuzz
