/*
 * Pins down which texts NumberText accepts as numbers and which it turns down, an empty optional
 * standing for refusal. One table of decimal texts runs through a single loop over ReadDouble; the
 * other tests cover infinity and NaN, views cut from a longer text, and narrower types read
 * through Read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/math/NumberText.h"

using Platform::NumberText;

namespace {

struct DecimalCase {
    std::string_view text;
    std::optional<double> expected;
};

}  // namespace

// The decimal reader takes exactly what from_chars takes; strtod, under it, takes more.
TEST(NumberTextTest, ReadsTheWholeTextAsAPlainDecimalOrNothing) {
    // 1e400 and 1e-400 are well formed but beyond a double's range: overflow and underflow both
    // give nullopt, not infinity or zero.
    const DecimalCase cases[] = {
        {"0", 0.0},
        {"12", 12.0},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"0.1", 0.1},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5 ", std::nullopt},
        {" 1.5", std::nullopt},
        {"\t1", std::nullopt},
        {"+1", std::nullopt},
        {"-+1", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"-0x1p3", std::nullopt},
        {"1e", std::nullopt},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const DecimalCase& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty optional equals only another empty one, so a refused text cannot pass for 0.0.
        EXPECT_EQ(NumberText::ReadDouble(c.text), c.expected);
    }
}

TEST(NumberTextTest, ReadsInfinityAndNanInEveryCaseAsFromCharsDoes) {
    EXPECT_EQ(NumberText::ReadDouble("inf"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberText::ReadDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(NumberText::ReadDouble("nan").has_value());
    // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
    EXPECT_TRUE(std::isnan(*NumberText::ReadDouble("NaN")));
    EXPECT_FALSE(NumberText::ReadDouble("infx").has_value());
}

// A view into a longer text ends where the view ends, not at the next zero byte.
TEST(NumberTextTest, StopsAtTheEndOfTheViewNotOfTheBuffer) {
    constexpr std::string_view line = "2.25 frames";
    EXPECT_EQ(NumberText::ReadDouble(line.substr(0, 4)), 2.25);
    // The view holds "2.", whose trailing point is accepted; reading on into the buffer would give
    // 2.25.
    EXPECT_EQ(NumberText::ReadDouble(line.substr(0, 2)), 2.0);
}

TEST(NumberTextTest, NarrowTypesRefuseWhatTheyCannotHold) {
    EXPECT_EQ(NumberText::Read<float>("0.25"), 0.25f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_FALSE(NumberText::Read<float>("1e39").has_value());
    EXPECT_EQ(NumberText::Read<float>("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberText::Read<std::uint32_t>("4294967295"), 4294967295u);
    // One past 2^32 - 1, which must be refused and not wrap to 0.
    EXPECT_FALSE(NumberText::Read<std::uint32_t>("4294967296").has_value());
    EXPECT_FALSE(NumberText::Read<std::uint32_t>("-1").has_value());
    EXPECT_FALSE(NumberText::Read<int>("1.5").has_value());
    EXPECT_EQ(NumberText::Read<int>("-7"), -7);
}
