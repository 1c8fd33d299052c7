#pragma once

#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// The on-screen console of debug mode: the tail of the logger's on-screen log, and the few
// commands a tester needs to reach every state of the level loop by hand.
class DebugConsole : public Platform::Component {
public:
    static constexpr int kVisibleLines = 18;
    static constexpr std::int64_t kMoneyGift = 1000;

    void CompleteLevel();
    void FailLevel();
    // Past the level-complete state to the next level, as the level-complete screen's button does.
    void NextLevel();
    void AddMoney();
    // A new game, saved at once; the economy takes the fresh record's levels.
    void ResetData();

    // Shows the last lines of the log whenever it has grown.
    void LateUpdate() override;

    Platform::Ref<Platform::Text> m_LogSource;  // the logger's on-screen log, which only grows
    Platform::Ref<Platform::Text> m_LogView;

private:
    std::size_t m_ShownLength = 0;
};

}  // namespace Korvel::UI
