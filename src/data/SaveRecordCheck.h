#pragma once

#include <string>
#include <vector>

#include "data/local/GameData.h"

namespace Korvel::Data {

// The values of a save file that the game would take badly even though they read as numbers:
// negative money, a negative income rate, level and map indices beyond any play. Each one found
// goes back to its new-game value, and is named in the messages (with its path in the file), so
// the loader can say so and keep the file as it was.
class SaveRecordCheck {
public:
    static constexpr std::int32_t kMostLevelIndex = 1'000'000;
    static constexpr std::int32_t kMostMapIndex = 999;

    struct Repairs {
        std::vector<std::string> messages;
        bool progress = false;  // the money was one of them
    };

    static Repairs Repair(Local::GameData& data);
};

}  // namespace Korvel::Data
