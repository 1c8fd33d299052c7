#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace Platform {

// One corner of a UI quad as the UI shader reads it. Images and glyphs share the layout, so a
// whole canvas, whatever it mixes, goes to the GPU in one draw call.
struct UiVertex {
    enum class Kind : std::uint8_t { Image = 0, Glyph = 1 };

    glm::vec2 position;  // pixels, origin at the bottom-left of the screen (GL's window space)
    // A glyph: its atlas texture coordinates. An image: the point relative to the rectangle's
    // centre in the rectangle's own units, where the shader tests the rounded outline.
    glm::vec2 coord;
    // An image: half its size, its corner radius, the radial fill (1 when it does not fill
    // radially). A glyph: unused.
    glm::vec4 shape;
    std::array<std::uint8_t, 4> color;  // colour times tint, 0..255
    Kind kind;
    std::array<std::uint8_t, 3> padding{};  // zeroed, so every byte sent to the GPU is set
};

}  // namespace Platform
