/*
 * Refuses a level order that is empty or holds an empty scene name, reporting m_LevelList at most
 * once.
 */
#include "data/remote/LevelOrderData.h"

#include <string>

#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

void LevelOrderData::Check(RemoteRecordCheck& check) const {
    if (m_LevelList.empty()) {
        check.Fail("m_LevelList", "is empty; the level loop needs at least one level scene");
        return;
    }
    for (std::size_t index = 0; index < m_LevelList.size(); ++index) {
        // Only emptiness is tested here: a name that matches no scene still passes.
        if (m_LevelList[index].empty()) {
            check.Fail("m_LevelList", "entry " + std::to_string(index) + " names no level scene");
            return;
        }
    }
}

}  // namespace Korvel::Data::Remote
