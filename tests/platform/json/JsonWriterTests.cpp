/*
 * Checks the exact text JsonWriter gives for records, numbers, glm vectors and strings. Whole
 * records go through Json::Write, while single values go through the Text helper. Besides the
 * plain format, the tests hold the writer to output that can be read back: floats keep their
 * value, non-finite numbers become finite and broken UTF-8 is replaced.
 */
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "platform/json/Json.h"
#include "support/ParamName.h"

namespace Platform {
namespace {

using namespace JsonTestRecords;

// Writes a bare value without a record around it. The writer is a temporary that puts its text
// into out, so out has to exist before it.
template <class T>
std::string Text(const T& value) {
    std::string out;
    JsonWriter(out).Value(value);
    return out;
}

TEST(JsonWriter, WritesMembersInFieldsOrderWithoutWhitespace) {
    Everything record;
    record.m_Bool = true;
    record.m_Int = -7;
    record.m_Long = 5'000'000'000;
    // Above the largest signed 32-bit number, so going through std::int32_t would spoil it.
    record.m_Unsigned = 4'000'000'000u;
    record.m_Float = 2.5f;
    record.m_Double = 0.1;
    record.m_Text = "Coin";
    record.m_Mode = Mode::Boost;
    record.m_Counts = {1, 0};
    record.m_Entries = {{"AddCoin", 3}};
    record.m_Grid = {{1.0f}, {}};
    record.m_Position = {1.0f, -2.0f, 0.5f};
    // m_Inner was not set, so its defaults true and 1.5 appear. m_NotListed must be absent,
    // because Fields does not name it.
    EXPECT_EQ(Json::Write(record),
              R"({"m_Bool":true,"m_Int":-7,"m_Long":5000000000,"m_Unsigned":4000000000,"m_Float":2.5,)"
              R"("m_Double":0.1,"m_Text":"Coin","m_Mode":7,"m_Counts":[1,0],"m_Entries":[{"m_Id":"AddCoin",)"
              R"("m_LevelIndex":3}],"m_Grid":[[1.0],[]],"m_Inner":{"m_Flag":true,"m_Rate":1.5},)"
              R"("m_Position":{"x":1.0,"y":-2.0,"z":0.5}})");
}

TEST(JsonWriter, WritesGlmVectorsAsObjects) {
    EXPECT_EQ(Text(glm::vec2(1.0f, 2.0f)), R"({"x":1.0,"y":2.0})");
    EXPECT_EQ(Text(glm::vec4(0.25f, 0.5f, 0.75f, 1.0f)), R"({"x":0.25,"y":0.5,"z":0.75,"w":1.0})");
}

TEST(JsonWriter, WritesIntegerExtremes) {
    EXPECT_EQ(Text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Text(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(Text(std::numeric_limits<std::uint32_t>::max()), "4294967295");
    // std::vector<bool> hands out proxy objects instead of bool references, so it needs a check
    // apart from other vectors.
    EXPECT_EQ(Text(std::vector<bool>{true, false}), "[true,false]");
}

struct FloatCase {
    float value;
    const char* text;
};

class JsonWriterFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(JsonWriterFloat, WritesTheShortestTextWithAFraction) {
    EXPECT_EQ(Text(GetParam().value), GetParam().text);
}

// A whole number gets ".0", as in 80.0, but exponent text such as 1e+20 stays without a fraction.
// Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(Cases, JsonWriterFloat,
                         testing::Values(FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"}, FloatCase{80.0f, "80.0"},
                                         FloatCase{0.1f, "0.1"}, FloatCase{-2.75f, "-2.75"},
                                         FloatCase{1e20f, "1e+20"}, FloatCase{1.5e-7f, "1.5e-07"},
                                         FloatCase{16777216.0f, "16777216.0"},
                                         FloatCase{3.4028235e38f, "3.4028235e+38"}),
                         [](const testing::TestParamInfo<FloatCase>& info) { return TestSupport::ParamName(info.param.text, info.index); });

TEST(JsonWriter, WritesDoublesWithDoublePrecision) {
    EXPECT_EQ(Text(0.1), "0.1");
    // Sixteen digits are enough to give this double back exactly.
    EXPECT_EQ(Text(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(Text(1e100), "1e+100");
    EXPECT_EQ(Text(42.0), "42.0");
}

TEST(JsonWriter, WritesAFloatThatTheShortestTextWouldNotGiveBack) {
    // 7.038531e-26 is this float's shortest text, but read as a double and narrowed it becomes
    // the next float up; the writer must spend the extra digits.
    const std::uint32_t bits = 0x15ae43fd;
    float value = 0.0f;
    // Copying the bytes gives the float this exact bit pattern; a cast from the integer would
    // convert its numeric value instead.
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = Text(value);
    EXPECT_NE(text, "7.038531e-26");
    // Takes the lossy route on purpose, parsing as double and then narrowing, and still expects
    // the same float.
    EXPECT_EQ(static_cast<float>(std::stod(text)), value) << text;
}

// One input has two expected texts, because the largest finite value depends on the type written.
struct NonFiniteCase {
    double value;
    const char* asFloat;
    const char* asDouble;
};

class JsonWriterNonFinite : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(JsonWriterNonFinite, WritesTheNearestFiniteValue) {
    // Infinity and NaN survive the cast to float, so the float path meets a non-finite value too.
    EXPECT_EQ(Text(static_cast<float>(GetParam().value)), GetParam().asFloat);
    EXPECT_EQ(Text(GetParam().value), GetParam().asDouble);
}

// An infinity becomes the largest finite value of its type with the same sign. NaN has no nearest
// number and is written as 0.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWriterNonFinite,
    testing::Values(NonFiniteCase{std::numeric_limits<double>::infinity(), "3.4028235e+38", "1.7976931348623157e+308"},
                    NonFiniteCase{-std::numeric_limits<double>::infinity(), "-3.4028235e+38",
                                  "-1.7976931348623157e+308"},
                    NonFiniteCase{std::numeric_limits<double>::quiet_NaN(), "0.0", "0.0"}),
                         [](const testing::TestParamInfo<NonFiniteCase>& info) { return TestSupport::ParamName(info.param.value, info.index); });

// Holds std::string rather than a char pointer so that a value can contain a zero byte; that case
// passes its length, 7, for the same reason.
struct StringCase {
    std::string value;
    std::string text;
};

class JsonWriterString : public testing::TestWithParam<StringCase> {};

TEST_P(JsonWriterString, EscapesWhatJsonRequires) {
    EXPECT_EQ(Text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWriterString,
    testing::Values(StringCase{"", R"("")"}, StringCase{"plain", R"("plain")"},
                    StringCase{"say \"hi\"", R"("say \"hi\"")"}, StringCase{"C:\\saves", R"("C:\\saves")"},
                    StringCase{"a\nb\tc\rd", R"("a\u000ab\u0009c\u000dd")"},
                    StringCase{std::string("nul\0end", 7), R"("nul\u0000end")"},
                    StringCase{"\x1f\x7f", "\"\\u001f\x7f\""},
                    StringCase{"Münze €5 😀", "\"Münze €5 😀\""},
                    // Invalid UTF-8 (a stray continuation byte, a cut sequence, an overlong
                    // slash, a surrogate) becomes U+FFFD so the text stays readable JSON.
                    StringCase{"a\x80z", "\"a\xEF\xBF\xBDz\""}, StringCase{"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                    StringCase{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                    StringCase{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}),
                         [](const testing::TestParamInfo<StringCase>& info) { return TestSupport::ParamName(info.param.value, info.index); });

TEST(JsonWriter, EveryWrittenStringParsesBackToItsValidText) {
    std::string bytes;
    // The counter is an int because a char could not reach 256 to end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    const auto parsed = JsonText::Parse(Text(bytes));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Refers to the string inside parsed, so parsed must outlive it.
    const std::string& back = parsed.value.get_ref<const std::string&>();
    EXPECT_EQ(back.substr(0, 128), bytes.substr(0, 128));
    // In rising order no byte from 0x80 up is followed by one that completes a sequence, so all
    // 128 are replaced. U+FFFD takes 3 bytes in UTF-8, which makes 128 + 384 = 512.
    EXPECT_EQ(back.size(), 128 + 128 * 3u);  // each lone high byte is one replacement character
}

}  // namespace
}  // namespace Platform
