/*
 * Turns coloured text into positioned glyph quads in four steps, each reading what the one before
 * left in the members. Decode flattens the runs into characters and colours with matching indices,
 * BreakLines cuts them into index ranges, Align gives each range an origin, and PlaceGlyphs walks
 * a pen along it. Wrapping and placing must add up advances and kerning by the same rule, or lines
 * would be drawn wider or narrower than they were measured.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/Utf8Reader.h"

namespace Platform {

namespace {

// A line that fits exactly must not wrap for a rounding error.
constexpr float kFitTolerance = 0.01f;

bool IsUsable(float length) { return std::isfinite(length) && length > 0.0f; }

}  // namespace

// The buffers are emptied before the font size is checked, so an unusable size gives an empty
// layout and not the previous text. The atlas pointer serves the steps below; the getters do not
// use it.
void TextLayout::Build(const std::vector<ColorRun>& runs, float fontSize, glm::vec2 size, glm::vec2 alignment,
                       const GlyphAtlas& atlas) {
    m_Atlas = &atlas;
    m_FontSize = fontSize;
    m_Characters.clear();
    m_Colors.clear();
    m_Lines.clear();
    m_Glyphs.clear();
    if (!IsUsable(fontSize)) {
        return;
    }
    // A zero, negative or non-finite side becomes 0: a width of 0 turns wrapping off, and both
    // sides still give Align a finite edge to work from.
    const glm::vec2 usable(IsUsable(size.x) ? size.x : 0.0f, IsUsable(size.y) ? size.y : 0.0f);
    Decode(runs);
    BreakLines(usable.x);
    Align(usable, glm::clamp(alignment, 0.0f, 1.0f));
    PlaceGlyphs();
}

void TextLayout::Decode(const std::vector<ColorRun>& runs) {
    for (const ColorRun& run : runs) {
        for (Utf8Reader reader(run.text); !reader.AtEnd();) {
            char32_t character = reader.Next();
            if (character == '\r') {
                continue;  // texts written on Windows end lines with "\r\n"
            }
            if (character == '\t') {
                character = ' ';
            }
            // Both lists grow together, after the skip above, so index i means the same character
            // in each.
            m_Characters.push_back(character);
            m_Colors.push_back(run.color);
        }
    }
}

// Greedy wrap in one pass. With advances of 10 and a width of 35, "ab cd" overflows at 'c' (pen
// 40): the line [0, 2) ends at the space, the next begins at 3 and the pen restarts at 10.
void TextLayout::BreakLines(float maxWidth) {
    const bool wrap = maxWidth > 0.0f;
    std::size_t begin = 0;
    std::size_t lastSpace = std::u32string::npos;
    float pen = 0.0f;  // from the line's start to the end of character i
    for (std::size_t i = 0; i < m_Characters.size(); ++i) {
        const char32_t character = m_Characters[i];
        if (character == '\n') {
            EndLine(begin, i);
            begin = i + 1;
            lastSpace = std::u32string::npos;
            pen = 0.0f;
            continue;
        }
        pen += Advance(i, begin);
        if (character == ' ') {
            lastSpace = i;
            continue;
        }
        // The first character of a line stays even when it is wider than the line; breaking there
        // would only add an empty line.
        if (!wrap || i == begin || pen - maxWidth <= kFitTolerance) {
            continue;
        }
        // The space the line breaks at is not drawn; a word without one before it on the line
        // breaks where it overflows (a space that opens the line would leave the line empty).
        const bool atSpace = lastSpace != std::u32string::npos && lastSpace > begin;
        EndLine(begin, atSpace ? lastSpace : i);
        begin = atSpace ? lastSpace + 1 : i;
        lastSpace = std::u32string::npos;
        // Measured again and not subtracted, because the character that now opens the line loses
        // its kerning with the one before.
        pen = Span(begin, i + 1);
    }
    // The last line has no break to end it. A text ending in a line break therefore gets an empty
    // last line, and an empty text gets no line.
    if (!m_Characters.empty()) {
        EndLine(begin, m_Characters.size());
    }
}

// Trailing spaces stay in the range but not in the width, so they do not push centred or
// right-aligned text aside.
void TextLayout::EndLine(std::size_t begin, std::size_t end) {
    std::size_t visibleEnd = end;
    while (visibleEnd > begin && m_Characters[visibleEnd - 1] == ' ') {
        --visibleEnd;
    }
    m_Lines.push_back({begin, end, Span(begin, visibleEnd), glm::vec2(0.0f)});
}

float TextLayout::Advance(std::size_t index, std::size_t lineBegin) const {
    const char32_t character = m_Characters[index];
    const float kerning = index > lineBegin ? m_Atlas->Kerning(m_Characters[index - 1], character) : 0.0f;
    return (kerning + m_Atlas->Find(character).advance) * m_FontSize;
}

float TextLayout::Span(std::size_t begin, std::size_t end) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += Advance(i, begin);
    }
    return width;
}

void TextLayout::Align(glm::vec2 size, glm::vec2 alignment) {
    const FontMetrics& metrics = m_Atlas->GetMetrics();
    const float lineStep = m_FontSize * (1.0f + metrics.lineGap);
    const auto lineCount = static_cast<float>(m_Lines.size());
    const float blockHeight = lineCount * m_FontSize + std::max(lineCount - 1.0f, 0.0f) * metrics.lineGap * m_FontSize;
    // For two lines at size 20 with a line gap of 0.5 the block is 50 high. In a height of 100 its
    // top is at 50, 75 or 100 for alignment 0, 0.5 or 1. An ascent of 0.8 puts the middle case's
    // baselines at 59 and 29.
    const float top = (size.y - blockHeight) * alignment.y + blockHeight;
    float baseline = top - metrics.ascent * m_FontSize;
    for (Line& line : m_Lines) {
        line.origin = glm::vec2((size.x - line.width) * alignment.x, baseline);
        baseline -= lineStep;
    }
}

void TextLayout::PlaceGlyphs() {
    for (const Line& line : m_Lines) {
        float pen = line.origin.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t character = m_Characters[i];
            if (i > line.begin) {
                pen += m_Atlas->Kerning(m_Characters[i - 1], character) * m_FontSize;
            }
            const Glyph& glyph = m_Atlas->Find(character);
            if (glyph.visible) {
                const glm::vec2 pen2(pen, line.origin.y);
                m_Glyphs.push_back({pen2 + glyph.quadMin * m_FontSize, pen2 + glyph.quadMax * m_FontSize, glyph.uvMin,
                                    glyph.uvMax, m_Colors[i]});
            }
            // Invisible glyphs such as spaces add no quad but still move the pen.
            pen += glyph.advance * m_FontSize;
        }
    }
}

}  // namespace Platform
