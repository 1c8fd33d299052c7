/*
 * Lays out text in a monospaced test font and compares lines, pen positions and glyph quads with
 * values worked out by hand. Each test builds the fixture's layout from colour runs, a font size,
 * a rectangle and an alignment, then reads the result back. Positions are measured from the
 * rectangle's lower left corner with y pointing up. The wrapping and alignment rules are tables of
 * cases run through one test body each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/ui/ColorTagParser.h"
#include "RenderTestFonts.h"

namespace {

using Platform::ColorRun;
using Platform::TextLayout;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Alignment is a fraction per axis: x runs from 0 at the left to 1 at the right, y from 0 at the
// bottom to 1 at the top.
const glm::vec2 kUpperLeft{0.0f, 1.0f};

// The monospaced test font at size 10: every character 5 units wide, lines 10 apart, the
// baseline 8 below a line's top.
constexpr float kFontSize = 10.0f;

class TextLayoutTest : public ::testing::Test {
protected:
    // Wraps the whole text in one white run; tests about colour tags call m_Layout.Build
    // themselves with several runs.
    void Build(const std::string& text, glm::vec2 size, glm::vec2 alignment = kUpperLeft) {
        m_Layout.Build({ColorRun{text, kWhite}}, kFontSize, size, alignment, m_Atlas);
    }

    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const TextLayout::Line& line : m_Layout.GetLines()) {
            // begin and end index the layout's decoded characters, not the bytes of the input, and
            // end is one past the last.
            const std::u32string characters = m_Layout.GetCharacters().substr(line.begin, line.end - line.begin);
            texts.emplace_back(characters.begin(), characters.end());  // ASCII only
        }
        return texts;
    }

    Platform::GlyphAtlas m_Atlas = RenderTestFonts::Monospaced();
    TextLayout m_Layout;
};

// A text, the width it must fit and the lines expected, without the space or newline that ended
// each of them.
struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

// The height of 100 plays no part in where lines break.
TEST_P(TextWrapTest, BreaksAtNewlinesAndWrapsAtSpacesToTheWidth) {
    Build(GetParam().text, {GetParam().width, 100.0f});
    EXPECT_EQ(LineTexts(), GetParam().lines);
}

// At 5 units a character, "Tap to play" is exactly 55 wide and still fits. In 40 units "one two"
// takes 35 and "three" moves down. A width of 20 holds four characters, so a longer word is cut
// there, but only after a break at an earlier space has been used. A leading space is no such
// break, as it would leave an empty line. A width of 0 turns wrapping off.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "Tap to play", 100.0f, {"Tap to play"}},
        WrapCase{"ExactFitDoesNotWrap", "Tap to play", 55.0f, {"Tap to play"}},
        WrapCase{"WrapsAtTheLastSpaceThatFits", "one two three", 40.0f, {"one two", "three"}},
        WrapCase{"WrapsEveryWord", "one two three", 25.0f, {"one", "two", "three"}},
        WrapCase{"LongWordBreaksWhereItOverflows", "abcdefghij", 20.0f, {"abcd", "efgh", "ij"}},
        WrapCase{"LongWordAfterAShortOne", "a bcdefgh", 20.0f, {"a", "bcde", "fgh"}},
        WrapCase{"LeadingSpaceMakesNoEmptyLine", " abcdef", 20.0f, {" abc", "def"}},
        WrapCase{"NewlinesBreak", "a\nb", 100.0f, {"a", "b"}},
        WrapCase{"EmptyLinesStay", "a\n\nb", 100.0f, {"a", "", "b"}},
        WrapCase{"WindowsLineEnds", "a\r\nb", 100.0f, {"a", "b"}},
        WrapCase{"NoWidthNoWrap", "one two three", 0.0f, {"one two three"}},
        WrapCase{"EmptyTextNoLines", "", 100.0f, {}}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, TrailingSpacesDoNotCountForAlignment) {
    // Five characters would be 25 wide, but only "ab" counts: 10 wide, so right alignment starts
    // the line at 100 - 10 = 90.
    Build("ab   ", {100.0f, 20.0f}, {1.0f, 1.0f});
    ASSERT_EQ(m_Layout.GetLines().size(), 1u);
    EXPECT_FLOAT_EQ(m_Layout.GetLines()[0].width, 10.0f);
    EXPECT_FLOAT_EQ(m_Layout.GetLines()[0].origin.x, 90.0f);
}

struct AlignCase {
    const char* name;
    glm::vec2 alignment;
    glm::vec2 origin;  // of the line's pen on the baseline
};

class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

// "abcd" is 20 wide and one line (10) high in a 100 x 50 rectangle.
TEST_P(TextAlignTest, PlacesTheLineInTheRectangle) {
    Build("abcd", {100.0f, 50.0f}, GetParam().alignment);
    ASSERT_EQ(m_Layout.GetLines().size(), 1u);
    EXPECT_FLOAT_EQ(m_Layout.GetLines()[0].origin.x, GetParam().origin.x);
    EXPECT_FLOAT_EQ(m_Layout.GetLines()[0].origin.y, GetParam().origin.y);
}

// The free space is 80 across and 40 down, and the alignment takes its share of it. For
// MiddleCenter the line starts at 80 * 0.5 = 40, its top lies at 40 * 0.5 + 10 = 30, and the
// baseline 8 below that at 22.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignTest,
    ::testing::Values(AlignCase{"UpperLeft", {0.0f, 1.0f}, {0.0f, 42.0f}},
                      AlignCase{"UpperRight", {1.0f, 1.0f}, {80.0f, 42.0f}},
                      AlignCase{"MiddleCenter", {0.5f, 0.5f}, {40.0f, 22.0f}},
                      AlignCase{"MiddleLeft", {0.0f, 0.5f}, {0.0f, 22.0f}},
                      AlignCase{"LowerCenter", {0.5f, 0.0f}, {40.0f, 2.0f}},
                      AlignCase{"LowerRight", {1.0f, 0.0f}, {80.0f, 2.0f}}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, LinesOfABlockAreAlignedEachAndCentredTogether) {
    Build("ab\nabcd", {100.0f, 50.0f}, {0.5f, 0.5f});
    ASSERT_EQ(m_Layout.GetLines().size(), 2u);
    // The block is 20 high, so its top is 35 and the baselines 27 and 17.
    EXPECT_EQ(m_Layout.GetLines()[0].origin, glm::vec2(45.0f, 27.0f));
    // Each line is centred by its own width: "ab" starts at (100 - 10) / 2 = 45, "abcd" at (100 -
    // 20) / 2 = 40.
    EXPECT_EQ(m_Layout.GetLines()[1].origin, glm::vec2(40.0f, 17.0f));
}

TEST_F(TextLayoutTest, TextTallerThanItsRectangleOverflowsAroundTheAlignedEdge) {
    // Three lines are 30 high in a rectangle of 10. Aligned to the bottom, the block's top is at
    // 30, so the baselines are 22, 12 and 2 and the excess sticks out above.
    Build("a\nb\nc", {100.0f, 10.0f}, {0.0f, 0.0f});
    ASSERT_EQ(m_Layout.GetLines().size(), 3u);
    EXPECT_FLOAT_EQ(m_Layout.GetLines().back().origin.y, 2.0f);  // the last line still sits on the bottom
    EXPECT_FLOAT_EQ(m_Layout.GetLines().front().origin.y, 22.0f);
}

TEST_F(TextLayoutTest, GlyphsSitOnTheBaselineAtTheirPenPositionSpacesLeftOut) {
    Build("a b", {100.0f, 50.0f});
    const auto& glyphs = m_Layout.GetGlyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    // The glyph stands on the baseline at 50 - 8 = 42 and is 7 high in this font.
    EXPECT_EQ(glyphs[0].min, glm::vec2(0.0f, 42.0f));
    EXPECT_EQ(glyphs[0].max, glm::vec2(5.0f, 49.0f));
    // The space yields no quad but still advances the pen by 5, which puts the b at 10.
    EXPECT_EQ(glyphs[1].min, glm::vec2(10.0f, 42.0f));
    EXPECT_EQ(glyphs[1].uvMin, m_Atlas.Find('b').uvMin);
}

TEST_F(TextLayoutTest, KerningMovesTheNextGlyphAndNarrowsTheLine) {
    Build("AV", {100.0f, 50.0f});
    ASSERT_EQ(m_Layout.GetGlyphs().size(), 2u);
    // The pair is kerned by -1: V starts at 5 - 1 = 4 and the line is 10 - 1 = 9 wide.
    EXPECT_FLOAT_EQ(m_Layout.GetGlyphs()[1].min.x, 4.0f);
    EXPECT_FLOAT_EQ(m_Layout.GetLines()[0].width, 9.0f);
}

TEST_F(TextLayoutTest, CharactersTheFontLacksDrawAsQuestionMarks) {
    // The literal is split because a hex escape takes in every hex digit after it, and would
    // swallow the 1.
    Build("\xE2\x82\xAC" "1", {100.0f, 50.0f});  // a euro sign: one character, not three
    ASSERT_EQ(m_Layout.GetGlyphs().size(), 2u);
    EXPECT_EQ(m_Layout.GetGlyphs()[0].uvMin, m_Atlas.Find('?').uvMin);
    EXPECT_FLOAT_EQ(m_Layout.GetGlyphs()[1].min.x, 5.0f);
}

TEST_F(TextLayoutTest, GlyphsTakeTheColourOfTheirTaggedRun) {
    m_Layout.Build(Platform::ColorTagParser::Split("a<color=#FF0000FF>bc</color>d", kWhite), kFontSize,
                   {100.0f, 50.0f}, kUpperLeft, m_Atlas);
    std::vector<glm::vec4> colors;
    // The tags themselves leave no glyphs, so four letters give four colours.
    for (const auto& glyph : m_Layout.GetGlyphs()) {
        colors.push_back(glyph.color);
    }
    EXPECT_EQ(colors, (std::vector<glm::vec4>{kWhite, kRed, kRed, kWhite}));
}

TEST_F(TextLayoutTest, AMalformedTagIsDrawnAsItsCharacters) {
    const std::string text = "<color=#12>x";
    m_Layout.Build(Platform::ColorTagParser::Split(text, kWhite), kFontSize, {200.0f, 50.0f}, kUpperLeft, m_Atlas);
    EXPECT_EQ(LineTexts(), std::vector<std::string>{text});
    // The text has no spaces, so every character, the brackets included, must have its own glyph.
    EXPECT_EQ(m_Layout.GetGlyphs().size(), text.size());
}

TEST_F(TextLayoutTest, AColourRunMayEndMidWordWithoutBreakingIt) {
    // "abcd" is 20 wide and fits in 25, while the whole text needs 35. The break must come at the
    // space, not at the edge of a run.
    m_Layout.Build(Platform::ColorTagParser::Split("ab<color=#FF0000FF>cd</color> ef", kWhite), kFontSize,
                   {25.0f, 50.0f}, kUpperLeft, m_Atlas);
    EXPECT_EQ(LineTexts(), (std::vector<std::string>{"abcd", "ef"}));
}

TEST_F(TextLayoutTest, AnUnusableFontSizeLaysOutNothing) {
    // NaN is listed separately because every ordered comparison with it is false, so a plain test
    // for size <= 0 would let it through.
    for (const float size : {0.0f, -5.0f, std::nanf("")}) {
        m_Layout.Build({ColorRun{"abc", kWhite}}, size, {100.0f, 50.0f}, kUpperLeft, m_Atlas);
        EXPECT_TRUE(m_Layout.GetGlyphs().empty()) << size;
        EXPECT_TRUE(m_Layout.GetLines().empty()) << size;
    }
}

TEST_F(TextLayoutTest, BuildingAgainForgetsTheEarlierText) {
    Build("one two three", {100.0f, 50.0f});
    Build("x", {100.0f, 50.0f});
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"x"});
    EXPECT_EQ(m_Layout.GetGlyphs().size(), 1u);
}

}  // namespace
