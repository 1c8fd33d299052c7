#pragma once

#include "platform/object/Component.h"

namespace Korvel::Track {

// Marks the hole in the middle of a platform; scenes find it by type.
class HoleController : public Platform::Component {};

}  // namespace Korvel::Track
