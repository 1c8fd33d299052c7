#pragma once

#include <string_view>

#include "targets/Invariants.h"
#include "targets/RemoteTextTarget.h"
#include "targets/ScratchFolder.h"

namespace Fuzz {

// The bytes as the desktop's whole remote-configuration file, read by its store; each tuning
// record is then read from the store's text for its key (or the authored text when the store
// holds none), with the invariants of RemoteTextTarget.
class RemoteConfigTarget {
public:
    Invariants Run(std::string_view bytes) const;

private:
    RemoteTextTarget m_Texts;
    ScratchFolder m_Folder;
};

}  // namespace Fuzz
