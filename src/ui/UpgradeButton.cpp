#include "ui/UpgradeButton.h"

#include "economy/IncrementalManager.h"

namespace Korvel::UI {

bool UpgradeButton::Sell(bool _rewarded) const {
    Economy::IncrementalManager* manager = Economy::IncrementalManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    if (_rewarded) {
        manager->GrantValue(m_PropertyId);
    } else {
        manager->IncrementValue(m_PropertyId);
    }
    return true;
}

}  // namespace Korvel::UI
