/*
 * Checks a font atlas baked from an installed font: line metrics, glyph quads, distance field
 * values, packing, fallback and kerning. The fixture borrows one atlas from the shared test fonts
 * and skips its tests when the font is absent. The error tests feed the baker bad input directly
 * and so need no installed font.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/GlyphBaker.h"
#include "RenderTestFonts.h"

namespace {

using ::testing::HasSubstr;
using Platform::GlyphBaker;

class GlyphBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Font = RenderTestFonts::System();
        if (!m_Font) {
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        }
    }

    // The field's value at a point of a glyph's picture, 0..1 across the glyph's quad.
    float FieldAt(char32_t character, glm::vec2 across) const {
        // Blends between the glyph's uv corners, scales to whole texels and reads one byte from
        // rows stored one after another. Dividing by 255 turns the byte into 0..1.
        const Platform::Glyph& glyph = m_Font->Find(character);
        const glm::vec2 uv = glm::mix(glyph.uvMin, glyph.uvMax, across);
        const glm::ivec2 texel = glm::ivec2(uv * glm::vec2(m_Font->GetSize()));
        return m_Font->GetPixels()[static_cast<std::size_t>(texel.y * m_Font->GetSize().x + texel.x)] / 255.0f;
    }

    const Platform::GlyphAtlas* m_Font = nullptr;
};

TEST_F(GlyphBakerTest, LinesRunFromAscentToDescent) {
    const Platform::FontMetrics& metrics = m_Font->GetMetrics();
    // Metrics are measured in line heights with descent below the baseline, so an ascent of 0.8
    // would go with a descent of -0.2.
    EXPECT_FLOAT_EQ(metrics.ascent - metrics.descent, 1.0f);
    EXPECT_GT(metrics.ascent, 0.5f);
}

TEST_F(GlyphBakerTest, LettersHaveAPictureAndSpacesOnlyAnAdvance) {
    const Platform::Glyph& letter = m_Font->Find('H');
    EXPECT_TRUE(letter.visible);
    EXPECT_GT(letter.advance, 0.3f);
    EXPECT_LT(letter.quadMin.y, 0.0f) << "the field's padding reaches below the baseline";
    EXPECT_GT(letter.quadMax.y, 0.6f);
    const Platform::Glyph& space = m_Font->Find(' ');
    EXPECT_FALSE(space.visible);
    EXPECT_GT(space.advance, 0.1f);
}

TEST_F(GlyphBakerTest, TheFieldIsHighInsideAStrokeAndLowOutside) {
    // An 'l' is one upright stroke: its middle is inside, its picture's corners well outside.
    EXPECT_GT(FieldAt('l', {0.5f, 0.5f}), 0.6f);
    // Sampled slightly in from the corner, which keeps the read within this glyph's own picture.
    EXPECT_LT(FieldAt('l', {0.02f, 0.02f}), 0.2f);
}

TEST_F(GlyphBakerTest, GlyphsDoNotShareTexels) {
    const Platform::Glyph& a = m_Font->Find('A');
    const Platform::Glyph& b = m_Font->Find('B');
    // Two rectangles are apart if one ends before the other starts on either axis; sharing an edge
    // is allowed.
    const bool apart = a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x || a.uvMax.y <= b.uvMin.y ||
                       b.uvMax.y <= a.uvMin.y;
    EXPECT_TRUE(apart);
}

TEST_F(GlyphBakerTest, TheGamesExtraCharactersAreBakedAndOthersFallBack) {
    for (const char32_t character : {U'€', U'…', U'é', U'×'}) {
        // Addresses are compared because a character that was not baked yields the very glyph of
        // '?', not a copy.
        EXPECT_NE(&m_Font->Find(character), &m_Font->Find('?')) << static_cast<std::uint32_t>(character);
    }
    EXPECT_EQ(&m_Font->Find(U'\u4E00'), &m_Font->Find('?'));
}

TEST_F(GlyphBakerTest, KerningPairsFromTheFontAreKept) {
    // Negative kerning pulls the slanted pair together, while a pair without an entry must give
    // zero.
    EXPECT_LT(m_Font->Kerning('A', 'V'), 0.0f);
    EXPECT_FLOAT_EQ(m_Font->Kerning('H', 'H'), 0.0f);
}

TEST(GlyphBakerErrors, DataThatIsNotAFontIsRefused) {
    const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '.', '.', '.'};
    std::string error;
    EXPECT_FALSE(GlyphBaker::Bake(text, error));
    EXPECT_THAT(error, HasSubstr("not a TrueType font"));
    // Empty data has no header to read and must be refused as well.
    EXPECT_FALSE(GlyphBaker::Bake({}, error));
}

TEST(GlyphBakerErrors, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(GlyphBaker::BakeFile("/no/such/folder/Font.ttf", error));
    EXPECT_THAT(error, HasSubstr("/no/such/folder/Font.ttf"));
}

}  // namespace
