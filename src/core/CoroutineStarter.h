#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace Korvel::Core {

// Runs a routine on a throw-away host object that removes itself when the routine has ended,
// so the routine outlives whoever started it (delayed calls, fire-and-forget sequences).
class CoroutineStarter : public Platform::Component {
public:
    // A new object "<name>_routine" in the active scene hosts the routine.
    static void Start(Platform::Routine routine, const std::string& name);

    void RunCoroutine(Platform::Routine routine);

    // Waits for `routine` to end, then destroys the host object.
    [[nodiscard]] Platform::Routine RunCoroutineHelper(Platform::Routine routine);
};

}  // namespace Korvel::Core
