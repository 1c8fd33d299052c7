#pragma once

namespace Korvel::Core {

// How far the game is from release; the level-complete screen shows its reward box before
// Launch and its chance meter from Launch on.
enum class ProductionType { Prototype = 0, SoftLaunch = 1, Launch = 2 };

}  // namespace Korvel::Core
