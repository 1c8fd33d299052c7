#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// A small HUD label with the level loop's current game state, so a tester can see the loop
// advance: shown in debug mode only, as a player would read "Playing" as a leftover.
class LoopStateLabel : public Platform::Component {
public:
    void Update() override;

    Platform::Ref<Platform::Text> m_Label;
};

}  // namespace Korvel::UI
