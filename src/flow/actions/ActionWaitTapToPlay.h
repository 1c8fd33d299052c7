#pragma once

#include <nlohmann/json.hpp>

#include "flow/StateAction.h"

namespace Korvel::Flow {

// Waits for the tap-to-play screen's play button. Once passed it stays passed, unless the
// editor asks for a tap at every loop. Authored as {"m_IsActiveEveryLoop": false}.
class ActionWaitTapToPlay : public StateAction {
public:
    bool m_IsActiveEveryLoop = false;
    bool m_IsTapToPlayPassed = false;  // set by the tap-to-play screen

    Platform::Routine Action() override;
    // Clears the tap and sends "LevelSetup" on to "WaitTapToPlay".
    void Reset() override;

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_IsActiveEveryLoop", m_IsActiveEveryLoop);
    }
};

}  // namespace Korvel::Flow
