#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ColorTagParser.h"

namespace Platform {

class GlyphAtlas;

// Where each character of a label goes: the coloured runs broken into lines, at line breaks and
// by word wrap to the label's width, each line aligned in the label's rectangle. Lengths are canvas
// units with the origin at the rectangle's bottom-left corner, y up, so the renderer only carries
// the result through the label's placement. Building again reuses the buffers.
class TextLayout {
public:
    struct PlacedGlyph {
        glm::vec2 min;  // bottom-left corner of the glyph's picture
        glm::vec2 max;
        glm::vec2 uvMin;  // texture coordinates of the picture's top-left
        glm::vec2 uvMax;
        glm::vec4 color;
    };

    struct Line {
        std::size_t begin;  // the line's characters, [begin, end) of GetCharacters()
        std::size_t end;
        float width;        // from the first character to the end of the last that is not a space
        glm::vec2 origin;   // the pen at the line's start, on its baseline
    };

    // `alignment`: x 0 left to 1 right, y 0 bottom to 1 top. Lines are `fontSize` apart (plus
    // the font's line gap). A word longer than the width is broken where it overflows; a
    // rectangle without width does not wrap. Text beyond the rectangle's height is still laid
    // out, around the aligned edge.
    void Build(const std::vector<ColorRun>& runs, float fontSize, glm::vec2 size, glm::vec2 alignment,
               const GlyphAtlas& atlas);

    const std::u32string& GetCharacters() const { return m_Characters; }
    const std::vector<Line>& GetLines() const { return m_Lines; }
    const std::vector<PlacedGlyph>& GetGlyphs() const { return m_Glyphs; }

private:
    void Decode(const std::vector<ColorRun>& runs);
    void BreakLines(float maxWidth);
    void EndLine(std::size_t begin, std::size_t end);
    // The character's advance, kerned with the one before it on its line.
    float Advance(std::size_t index, std::size_t lineBegin) const;
    float Span(std::size_t begin, std::size_t end) const;  // the advances of [begin, end) as one line
    void Align(glm::vec2 size, glm::vec2 alignment);
    void PlaceGlyphs();

    const GlyphAtlas* m_Atlas = nullptr;
    float m_FontSize = 0.0f;
    std::u32string m_Characters;
    std::vector<glm::vec4> m_Colors;  // one per character
    std::vector<Line> m_Lines;
    std::vector<PlacedGlyph> m_Glyphs;
};

}  // namespace Platform
