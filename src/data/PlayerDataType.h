#pragma once

namespace Korvel::Data {

// Which purse a money display shows: the persistent money or the current run's.
enum class PlayerDataType {
    PersistentData = 0,
    TempData = 1,
};

}  // namespace Korvel::Data
