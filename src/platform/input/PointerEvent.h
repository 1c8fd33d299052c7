#pragma once

#include <glm/glm.hpp>

namespace Platform {

class Graphic;

// What a pointer notification tells its receiver. Positions are screen pixels with the origin at
// the top-left, y down, as SDL reports mouse and touch positions.
struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};  // where the current (or just released) press began
    Graphic* hit = nullptr;         // the topmost graphic under the pointer; valid during the call only
};

}  // namespace Platform
