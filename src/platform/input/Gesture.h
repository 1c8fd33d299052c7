#pragma once

#include <glm/glm.hpp>

namespace Platform {

// What a TouchArea tells its listeners about one finger. Positions and movement are screen
// pixels with the origin at the top-left, y down, as SDL reports them: a finger moving right has
// a positive delta.x.
struct Gesture {
    int fingerId = 0;                    // the mouse is finger 0
    glm::vec2 screenPosition{0.0f};      // where the finger is now
    glm::vec2 startScreenPosition{0.0f}; // where its press began
    glm::vec2 screenDelta{0.0f};         // movement since the last frame; none on enter
};

}  // namespace Platform
