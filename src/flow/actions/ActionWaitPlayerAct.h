#pragma once

#include <nlohmann/json.hpp>

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Waits for the wait-for-player screen's play button (GameManager::m_IsPlayerAct), when the
// editor switches the wait on. Authored as {"m_IsActive": true}.
class ActionWaitPlayerAct : public StateAction {
public:
    bool m_IsActive = false;

    Platform::Routine Action() override;
    void Reset() override {}

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_IsActive", m_IsActive);
    }
};

}  // namespace Korvel::Flow
