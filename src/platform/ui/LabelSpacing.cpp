#include "platform/ui/LabelSpacing.h"

#include <algorithm>

namespace Platform {

namespace {

bool Overlap(glm::vec2 aMin, glm::vec2 aMax, glm::vec2 bMin, glm::vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

// Keeps [start, start + length] inside [0, extent]; a label wider than the canvas is centred.
float Inside(float start, float length, float extent) {
    return length >= extent ? (extent - length) * 0.5f : std::clamp(start, 0.0f, extent - length);
}

}  // namespace

std::optional<Rect> LabelSpacing::Place(glm::vec2 centre, glm::vec2 size, glm::vec2 bounds, std::int64_t frame) {
    if (frame != m_Frame) {
        m_Frame = frame;
        m_Placed.clear();
    }
    Rect rect{centre - size * 0.5f, size};
    rect.min.x = Inside(rect.min.x, size.x, bounds.x);
    rect.min.y = Inside(rect.min.y, size.y, bounds.y);
    // Each step up clears one placed label for good, so the walk ends within their number.
    for (std::size_t step = 0; step <= m_Placed.size(); ++step) {
        const glm::vec2 max = rect.Max();
        const auto covered =
            std::ranges::find_if(m_Placed, [&](const Box& placed) { return Overlap(rect.min, max, placed.min, placed.max); });
        if (covered == m_Placed.end()) {
            if (max.y > bounds.y) {
                return std::nullopt;
            }
            m_Placed.push_back({rect.min, max});
            return rect;
        }
        rect.min.y = covered->max.y;
    }
    return std::nullopt;
}

}  // namespace Platform
