#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "track/PlatformController.h"

namespace Korvel::Track {

// One map of the game: the object that is shown or hidden as a whole, with its track.
class MapController : public Platform::Component {
public:
    Platform::Ref<PlatformController> m_PlatformController;
};

}  // namespace Korvel::Track
