/*
 * Checks how text with inline colour tags becomes a list of runs, a run being a piece of text with
 * one colour. A table passes tagged strings and a grey base colour to Split and compares the whole
 * run list, so text, colours and run boundaries are tested together. Two more tests cover the hex
 * reader by itself and a long input of broken tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ColorTagParser.h"

using Platform::ColorRun;
using Platform::ColorTagParser;

namespace {

const glm::vec4 kBase{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

struct TagCase {
    const char* name;
    std::string text;
    std::vector<ColorRun> runs;
};

// A close pairs with the nearest open tag, and an unpaired tag stays as text in the surrounding
// colour. With red opened, then blue, then one close, the close belongs to blue, so the red tag
// and its "a" come out grey. Rejected tags join the neighbouring text in one run instead of
// splitting it.
const TagCase kCases[] = {
    {"empty text", "", {}},
    {"no tags", "Level 3", {{"Level 3", kBase}}},
    {"one tag", "<color=#FF0000FF>red</color> rest", {{"red", kRed}, {" rest", kBase}}},
    {"six digits, lower case", "<color=#00ff00>go</color>", {{"go", kGreen}}},
    {"nested tags", "a<color=#FF0000FF>b<color=#0000FFFF>c</color>d</color>e",
     {{"a", kBase}, {"b", kRed}, {"c", kBlue}, {"d", kRed}, {"e", kBase}}},
    {"lines stay in their run", "<color=#FF0000FF>[Tag] Oops\nstack</color>\n[Tag] Plain",
     {{"[Tag] Oops\nstack", kRed}, {"\n[Tag] Plain", kBase}}},
    {"an empty tag leaves no run", "<color=#FF0000FF></color>x", {{"x", kBase}}},
    {"an opening tag never closed is text", "<color=#FF0000FF>open", {{"<color=#FF0000FF>open", kBase}}},
    {"a closing tag never opened is text", "x</color>y", {{"x</color>y", kBase}}},
    {"one closing tag too many", "<color=#FF0000FF>r</color></color>", {{"r", kRed}, {"</color>", kBase}}},
    {"two opened, one closed: the inner pair", "<color=#FF0000FF>a<color=#0000FFFF>b</color>",
     {{"<color=#FF0000FF>a", kBase}, {"b", kBlue}}},
    {"not hex digits", "<color=#GG0000FF>x</color>", {{"<color=#GG0000FF>x</color>", kBase}}},
    {"too few digits", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", kBase}}},
    {"a colour name", "<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
    {"no hash", "<color=FF0000FF>x</color>", {{"<color=FF0000FF>x</color>", kBase}}},
    {"unterminated tag", "<color=#FF0000FF", {{"<color=#FF0000FF", kBase}}},
    {"other angle brackets", "a < b <<color=#FF0000FF>c</color>", {{"a < b <", kBase}, {"c", kRed}}},
    {"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
    {"multi-byte characters pass through", "\xE2\x82\xAC<color=#FF0000FF>\xC3\xA9</color>",
     {{"\xE2\x82\xAC", kBase}, {"\xC3\xA9", kRed}}},
};

}  // namespace

TEST(ColorTagParserTest, SplitsTaggedTextIntoColouredRunsAndShowsBadTagsAsText) {
    for (const TagCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorTagParser::Split(c.text, kBase), c.runs);
    }
}

// Two hex digits make one channel over 255, alpha last: 80 is 128 and 33 is 51.
TEST(ColorTagParserTest, ReadsEachChannelAsAByte) {
    const auto color = ColorTagParser::ParseHexColor("#80FF0033");
    ASSERT_TRUE(color.has_value());
    EXPECT_FLOAT_EQ(color->r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(color->g, 1.0f);
    EXPECT_FLOAT_EQ(color->b, 0.0f);
    EXPECT_FLOAT_EQ(color->a, 51.0f / 255.0f);
    EXPECT_FALSE(ColorTagParser::ParseHexColor("").has_value());
    EXPECT_FALSE(ColorTagParser::ParseHexColor("#").has_value());
    // Six characters follow the hash, so it is the G that rejects this one, not the length.
    EXPECT_FALSE(ColorTagParser::ParseHexColor("#12345G").has_value());
}

TEST(ColorTagParserTest, ALongRunOfBrokenTagsStaysText) {
    std::string text;
    // The text holds no closing bracket, so none of the 2000 openings completes a tag.
    for (int i = 0; i < 2000; ++i) {
        text += "<color=<color=#FF0000FF";
    }
    const auto runs = ColorTagParser::Split(text, kBase);
    // Fatal on failure, because runs[0] is read next.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, text);
}
