/*
 * Feeds byte strings to the UTF-8 reader and compares the decoded code points with the expected
 * ones. ReadAll drains one reader into a string, and a single parameterized test runs it over a
 * table of well-formed and broken texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/render/Utf8Reader.h"

namespace {

using Platform::Utf8Reader;

constexpr char32_t kBad = Utf8Reader::kReplacement;

std::u32string ReadAll(std::string_view text) {
    std::u32string characters;
    for (Utf8Reader reader(text); !reader.AtEnd();) {
        characters.push_back(reader.Next());
    }
    return characters;
}

struct Case {
    const char* name;
    std::string_view bytes;
    std::u32string characters;
};

class Utf8ReaderTest : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8ReaderTest, ReadsEachCharacterAndReplacesBrokenBytesOneByOne) {
    EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().characters);
}

// Each byte of a broken sequence costs one replacement: ED A0 80 gives three. A good byte after it
// survives, so E2 then 'A' gives one replacement and 'A'. That literal is split because \xE2A
// would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ReaderTest,
    ::testing::Values(
        Case{"Ascii", "Tap!", U"Tap!"},
        Case{"TwoThreeAndFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        Case{"StrayContinuation", "a\x80" "b", {U'a', kBad, U'b'}},
        Case{"CutOffAtTheEnd", "a\xE2\x82", {U'a', kBad, kBad}},
        Case{"InterruptedSequence", "\xE2" "A", {kBad, U'A'}},
        Case{"OverlongSlash", "\xC0\xAF", {kBad, kBad}},
        Case{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        Case{"BeyondUnicode", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        Case{"NotALeadByte", "\xFF" "x", {kBad, U'x'}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
