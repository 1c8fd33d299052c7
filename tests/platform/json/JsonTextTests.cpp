/*
 * Checks JsonText::Parse, which returns an ok flag, the parsed value and an error message. The
 * tests go through the size limit, the nesting limit and the position and wording of syntax
 * errors. A refused text must give a discarded value and a message that is short and printable.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/json/JsonText.h"
#include "support/ParamName.h"

namespace Platform {
namespace {

// Puts all opening characters before all closing ones: a depth of 3 with square brackets gives
// "[[[]]]".
std::string Nested(std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonText, ParsesADocument) {
    const auto result = JsonText::Parse(R"({"a":[1,2.5,"x"],"b":{"c":true}})");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.value["a"][1], 2.5);
    EXPECT_EQ(result.value["b"]["c"], true);
    EXPECT_TRUE(result.error.empty());
}

TEST(JsonText, RefusesTextOverTheSizeLimit) {
    const std::string text = R"({"a":"0123456789"})";  // 18 bytes
    // The limit is inclusive: 18 bytes pass a limit of 18 and fail one of 17.
    EXPECT_TRUE(JsonText::Parse(text, {.maxBytes = 18}).ok);
    const auto result = JsonText::Parse(text, {.maxBytes = 17});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.value.is_discarded());
    EXPECT_EQ(result.error, "JSON text is 18 bytes, more than the 17 allowed");
}

TEST(JsonText, DefaultSizeLimitIsOneMebibyte) {
    // The 1048576 letters fit the limit exactly; the two quotes bring the text to 1048578 bytes.
    const std::string text = "\"" + std::string(1024 * 1024, 'a') + "\"";
    EXPECT_EQ(JsonText::Parse(text).error, "JSON text is 1048578 bytes, more than the 1048576 allowed");
}

TEST(JsonText, AcceptsNestingUpToTheDepthLimit) {
    EXPECT_TRUE(JsonText::Parse(Nested(64, '[', ']')).ok);
    const auto result = JsonText::Parse(Nested(65, '[', ']'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "JSON nesting deeper than 64 levels");
    EXPECT_EQ(JsonText::Parse(Nested(3, '[', ']'), {.maxDepth = 2}).error, "JSON nesting deeper than 2 levels");
}

TEST(JsonText, RefusesHugeNestingWithoutExhaustingTheStack) {
    const std::size_t depth = 100000;
    EXPECT_EQ(JsonText::Parse(Nested(depth, '[', ']')).error, "JSON nesting deeper than 64 levels");
    std::string objects;
    // Objects must count towards the depth just as arrays do. Each turn opens one more object as
    // the value of "a", and the innermost one holds 1.
    for (std::size_t i = 0; i < depth; ++i) {
        objects += R"({"a":)";
    }
    objects += "1" + std::string(depth, '}');
    EXPECT_EQ(JsonText::Parse(objects).error, "JSON nesting deeper than 64 levels");
    // Unclosed: refused on the way down, before the syntax error at the end is reached.
    EXPECT_EQ(JsonText::Parse(std::string(depth, '[')).error, "JSON nesting deeper than 64 levels");
}

// A file ending in a stray byte after one long string: the message quotes only the end of what
// was last read, so a refused save does not print itself whole.
TEST(JsonText, QuotesOnlyTheEndOfALongLastRead) {
    // The string is complete and valid, so the first bad byte is the x after its closing quote,
    // when the whole long string has just been read.
    const std::string text = "\"" + std::string(5000, 'a') + "b\"x";
    const auto result = JsonText::Parse(text);
    ASSERT_FALSE(result.ok);
    EXPECT_LT(result.error.size(), 300u) << result.error;
    EXPECT_NE(result.error.find("last read: '...aaa"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("aab\"x'; expected end of input"), std::string::npos) << result.error;
}

// Only the start of the message is compared, so the wording after the byte position may vary.
struct BadText {
    const char* text;
    const char* errorStart;
};

class JsonTextSyntax : public testing::TestWithParam<BadText> {};

TEST_P(JsonTextSyntax, ReportsTheBytePosition) {
    const auto result = JsonText::Parse(GetParam().text);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.value.is_discarded());
    EXPECT_TRUE(result.error.starts_with(GetParam().errorStart)) << result.error;
    EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
    for (const char c : result.error) {
        // Bytes above 0x7F fail whether char is signed or not: they are either negative or greater
        // than 0x7E.
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "a byte the log cannot show: " << result.error;
    }
}

// Positions count from 1. In {"a":tru} the closing brace, where "true" breaks off, is byte 9. Text
// that ends too early is reported one past its end, so the two blank bytes give byte 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonTextSyntax,
    testing::Values(BadText{"", "JSON text is empty"}, BadText{" \n", "JSON syntax error at byte 3: "}, BadText{R"({"a":tru})", "JSON syntax error at byte 9: "},
                    BadText{R"({"a":1,})", "JSON syntax error at byte 8: "},
                    BadText{R"({"a":1} x)", "JSON syntax error at byte 9: "},
                    BadText{R"({"a":1e400})", "JSON syntax error at byte 10: number overflow"},
                    BadText{"{\"a\":\"\xff\n\"}", "JSON syntax error at byte 7: "},
                    BadText{R"({"a":NaN})", "JSON syntax error at byte 6: "}),
                         [](const testing::TestParamInfo<BadText>& info) { return TestSupport::ParamName(info.param.errorStart, info.index); });

}  // namespace
}  // namespace Platform
