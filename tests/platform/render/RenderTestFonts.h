#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLookup.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/GlyphBaker.h"

namespace RenderTestFonts {

// A font whose numbers are easy to follow: every printable ASCII character is half a line wide,
// and its picture fills that width from the baseline to 0.7 lines up; "AV" kerns by -0.1 lines.
// Nothing else is baked, so any other character draws as '?'.
inline Platform::GlyphAtlas Monospaced() {
    std::unordered_map<char32_t, Platform::Glyph> glyphs;
    for (char32_t character = 0x20; character <= 0x7E; ++character) {
        const float column = static_cast<float>(character - 0x20);
        Platform::Glyph glyph;
        glyph.advance = 0.5f;
        glyph.visible = character != ' ';
        glyph.quadMax = glm::vec2(0.5f, 0.7f);
        glyph.uvMin = glm::vec2(column / 100.0f, 0.0f);  // a texture strip, one step per character
        glyph.uvMax = glm::vec2((column + 1.0f) / 100.0f, 1.0f);
        glyphs.emplace(character, glyph);
    }
    const Platform::FontMetrics metrics{0.8f, -0.2f, 0.0f};
    return Platform::GlyphAtlas(metrics, std::move(glyphs), {{'A', 'V', -0.1f}}, glm::ivec2(1, 1), {0});
}

// The system's UI font, baked once for every test that wants the real one; none where
// fonts-dejavu-core is not installed.
inline const Platform::GlyphAtlas* System() {
    static const std::optional<Platform::GlyphAtlas> atlas = []() -> std::optional<Platform::GlyphAtlas> {
        const Platform::FontLookup lookup({std::filesystem::path(Platform::FontLookup::kSystemFolder)});
        const auto file = lookup.Find(Platform::FrameRenderer::kFontFiles);
        std::string error;
        return file ? Platform::GlyphBaker::BakeFile(*file, error) : std::nullopt;
    }();
    return atlas ? &*atlas : nullptr;
}

}  // namespace RenderTestFonts
