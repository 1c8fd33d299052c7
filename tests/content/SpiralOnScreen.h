/*
 * Turns a spline into the screen rectangle that its sampled points cover under the main camera,
 * and adds the overlap check and the list of screens that placement tests run on. With no camera,
 * or no point in view, the rectangle has size zero, so callers should check the size before they
 * rely on it.
 */
#pragma once

#include <optional>
#include <ostream>

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/Rect.h"

namespace ContentTests {

// Where the spiral shows on the screen (pixels, origin top-left): the field the player taps to
// speed the coins up.
inline Platform::Rect SpiralOnScreen(const Platform::SplinePath& spiral, glm::ivec2 screen) {
    constexpr int kSamples = 400;
    // The limits start reversed, so the first visible point replaces both.
    glm::vec2 least{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    glm::vec2 most{0.0f};
    const Platform::Camera* camera = Platform::Camera::Main();
    for (int sample = 0; sample <= kSamples && camera != nullptr; ++sample) {
        const glm::vec3 point = spiral.EvaluatePosition(spiral.GetLength() * static_cast<float>(sample) / kSamples);
        if (const std::optional<glm::vec2> view = camera->WorldToViewportPoint(point)) {
            // Viewport y grows upwards and pixel y downwards: 0.75 on a screen 960 high becomes
            // 240.
            const glm::vec2 pixel{view->x * static_cast<float>(screen.x), (1.0f - view->y) * static_cast<float>(screen.y)};
            least = glm::min(least, pixel);
            most = glm::max(most, pixel);
        }
    }
    return {least, glm::max(most - least, glm::vec2{0.0f})};
}

inline bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    // Strict comparisons: rectangles that just share an edge do not overlap.
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

struct ScreenCase {
    const char* name;
    glm::ivec2 size;
    float dpi;
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// A small phone, a tall one and a tablet.
inline constexpr ScreenCase kScreens[] = {{"Phone540x960", {540, 960}, 240.0f},
                                          {"Phone1080x2400", {1080, 2400}, 400.0f},
                                          {"Tablet1536x2048", {1536, 2048}, 264.0f}};

}  // namespace ContentTests
