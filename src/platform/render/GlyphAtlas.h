#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// One character's picture in the atlas and how it sits on a line. Lengths are in lines: 1 is the
// font's line height (ascent to descent), so a label of font size S multiplies them by S.
struct Glyph {
    glm::vec2 quadMin{0.0f};  // the picture's corners relative to the pen on the baseline, y up
    glm::vec2 quadMax{0.0f};
    glm::vec2 uvMin{0.0f};    // texture coordinates of the picture's top-left (rows run top-down)
    glm::vec2 uvMax{0.0f};    // ... and of its bottom-right
    float advance = 0.0f;     // how far the pen moves on
    bool visible = false;     // false for spaces: nothing to draw
};

// Vertical measures of the font, in lines (ascent - descent == 1).
struct FontMetrics {
    float ascent = 0.8f;    // baseline to the top of the line, positive
    float descent = -0.2f;  // baseline to the bottom of the line, negative
    float lineGap = 0.0f;   // extra space between two lines
};

// The characters the UI can draw: one single-channel picture holding every glyph as a signed
// distance field (0.5 on the outline, more inside), so one bake serves every label size, and the
// table that says where each glyph lies. Characters that were not baked draw as '?'.
class GlyphAtlas {
public:
    struct KerningPair {
        char32_t left;
        char32_t right;
        float adjustment;  // lines, added to the left glyph's advance
    };

    // `glyphs` must hold '?'. `pixels` is size.x * size.y bytes, rows top-down.
    GlyphAtlas(FontMetrics metrics, std::unordered_map<char32_t, Glyph> glyphs,
               const std::vector<KerningPair>& kerning, glm::ivec2 size, std::vector<std::uint8_t> pixels);

    const Glyph& Find(char32_t character) const;
    // 0 for a pair the font does not kern.
    float Kerning(char32_t left, char32_t right) const;

    const FontMetrics& GetMetrics() const { return m_Metrics; }
    glm::ivec2 GetSize() const { return m_Size; }
    const std::vector<std::uint8_t>& GetPixels() const { return m_Pixels; }
    const std::unordered_map<char32_t, Glyph>& GetGlyphs() const { return m_Glyphs; }
    // Every kerned pair, in no particular order.
    std::vector<KerningPair> GetKerningPairs() const;

private:
    static std::uint64_t PairKey(char32_t left, char32_t right);

    FontMetrics m_Metrics;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<std::uint64_t, float> m_Kerning;
    const Glyph* m_Fallback;
    glm::ivec2 m_Size;
    std::vector<std::uint8_t> m_Pixels;
};

}  // namespace Platform
