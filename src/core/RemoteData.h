#pragma once

namespace Korvel::Core {

// Base of every remotely tuned record (Parameters, the upgrade table, the level order).
class RemoteData {
protected:
    RemoteData() = default;
};

}  // namespace Korvel::Core
