#pragma once

#include "core/LocalData.h"

namespace Korvel::Data::Local {

// A persisted record kept for the inventory the game does not have yet; nothing holds one.
struct InventoryData : Core::LocalData<InventoryData> {
    template <class V>
    void Fields(V&) {}
};

}  // namespace Korvel::Data::Local
