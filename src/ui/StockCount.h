#pragma once

#include <cstddef>
#include <limits>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::Track {
class PlatformController;
}

namespace Korvel::UI {

// How many coins wait to get onto a track's spiral, "+N" over the end of its stock lane: on a
// narrow screen most of the lane lies off the edge, and the coins past its length wait in the
// dispenser, so the count is what tells the player they are there. m_Badge (the label and what
// keeps it on screen) shows only while a coin waits.
class StockCount : public Platform::Component {
public:
    Platform::Ref<Track::PlatformController> m_Track;
    Platform::Ref<Platform::GameObject> m_Badge;
    Platform::Ref<Platform::Text> m_Label;

    void LateUpdate() override;

private:
    std::size_t m_Shown = std::numeric_limits<std::size_t>::max();
};

}  // namespace Korvel::UI
