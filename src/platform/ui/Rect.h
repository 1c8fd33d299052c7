#pragma once

#include <glm/glm.hpp>

namespace Platform {

// An axis-aligned rectangle: its lower corner (smallest x and y) and its size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Edges count as inside, so a tap on a button's border still lands on it.
    bool Contains(const glm::vec2& point) const {
        const glm::vec2 max = Max();
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Platform
