#pragma once

namespace Platform {

// How a button looks to the player right now.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

}  // namespace Platform
