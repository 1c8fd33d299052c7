#pragma once

#include <string_view>

#include "targets/FuzzEngine.h"
#include "targets/Invariants.h"
#include "targets/ScratchFolder.h"

namespace Fuzz {

// The bytes as the text of the player's save file, loaded by the game's own loader from a data
// folder that holds nothing else. Whatever the file held, after the load:
// - the record, saved as the game saves it, parses again and reads back to the same text;
// - the money is not negative, and every map's income rate is a finite number, not negative;
// - the bytes read are still in the folder, as data.json or as a kept-aside copy: a load never
//   loses the player's file.
// Nothing is saved: the loader alone is under test.
class SaveFileTarget {
public:
    SaveFileTarget();

    Invariants Run(std::string_view bytes);

private:
    FuzzEngine m_Engine;
    ScratchFolder m_Folder;
};

}  // namespace Fuzz
