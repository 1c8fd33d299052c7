#pragma once

#include <cstdint>

#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Korvel::UI {

// One zone of the chance meter: the 2D trigger the selector runs into, and what the level's
// reward is multiplied by while the selector was last in it.
struct Multiplier {
    Platform::Ref<Platform::Collider2D> m_Collider;
    std::int32_t m_Value = 1;
};

}  // namespace Korvel::UI
