/*
 * Checks the exact strings DisplayNumbers makes of amounts, rates, gate amounts and durations.
 * Amounts with a stated notation and durations run as parameterized tables, one row per test, so a
 * new edge case is one more row. Amount without a notation, Rate and GateAmount are not told which
 * notation to use, so they run inside the engine fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/EngineFixture.h"
#include "support/ParamName.h"
#include "ui/DisplayNumbers.h"

using Korvel::UI::DisplayNumbers;
using Notation = DisplayNumbers::Notation;

namespace {

struct AmountCase {
    double value;
    const char* shortText;
    const char* scientificText;
};

class AmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountTest, ReadsInEitherNotation) {
    EXPECT_EQ(DisplayNumbers::Amount(GetParam().value, Notation::Short), GetParam().shortText);
    EXPECT_EQ(DisplayNumbers::Amount(GetParam().value, Notation::Scientific), GetParam().scientificText);
}

// Below a thousand the fraction is cut, so 999.9 gives "999"; from there on three digits are kept
// by rounding, so 999499 is 999.499K and gives "999K". NaN reads as zero, and infinity as the
// largest double, about 1.797e308, rounded. Zero and NaN share the text "0" while gtest needs
// unique test names, so the index is passed along with the text.
INSTANTIATE_TEST_SUITE_P(
    Values, AmountTest,
    ::testing::Values(AmountCase{0.0, "0", "0"}, AmountCase{999.9, "999", "999"}, AmountCase{1000.0, "1K", "1e3"},
                      AmountCase{1500.0, "1.5K", "1.5e3"}, AmountCase{12345.0, "12.3K", "1.23e4"},
                      AmountCase{123456.0, "123K", "1.23e5"},
                      // Rounding to three digits carries into the next suffix rather than "1000K".
                      AmountCase{999999.0, "1M", "1e6"}, AmountCase{999499.0, "999K", "9.99e5"},
                      AmountCase{1234567.0, "1.23M", "1.23e6"}, AmountCase{4.56e9, "4.56B", "4.56e9"},
                      AmountCase{7.0e12, "7T", "7e12"}, AmountCase{1.234e15, "1.23Q", "1.23e15"},
                      // Past the last suffix the short form goes scientific, never "1000Q".
                      AmountCase{999.9e15, "1e18", "1e18"}, AmountCase{1.234e21, "1.23e21", "1.23e21"},
                      AmountCase{9223372036854775807.0, "9.22e18", "9.22e18"},
                      AmountCase{-1500.0, "-1.5K", "-1.5e3"},
                      AmountCase{std::numeric_limits<double>::quiet_NaN(), "0", "0"},
                      AmountCase{std::numeric_limits<double>::infinity(), "1.8e308", "1.8e308"}),
    [](const auto& info) { return TestSupport::ParamName(info.param.shortText, info.index); });

// A running game without the settings asset.
class GameNumbersTest : public TestSupport::EngineTest {};

TEST_F(GameNumbersTest, WithoutSettingsAmountsAreShort) { EXPECT_EQ(DisplayNumbers::Amount(2500.0), "2.5K"); }

// The decimal is what sets a rate apart from an amount, which drops its fraction below a thousand.
TEST_F(GameNumbersTest, ARateKeepsOneDecimalBelowAThousandAndTheNotationAbove) {
    EXPECT_EQ(DisplayNumbers::Rate(477.62f), "477.6");
    EXPECT_EQ(DisplayNumbers::Rate(1482.97f), "1.48K");
}

// A gate's amount keeps a boost's fraction while small and goes short from a thousand, so a
// big one stays a short label over the gate.
TEST_F(GameNumbersTest, AGateAmountIsExactWhileSmallAndShortFromAThousand) {
    EXPECT_EQ(DisplayNumbers::GateAmount(7.0f), "7");
    EXPECT_EQ(DisplayNumbers::GateAmount(10.5f), "10.5");
    EXPECT_EQ(DisplayNumbers::GateAmount(999.5f), "999.5");
    EXPECT_EQ(DisplayNumbers::GateAmount(3600.0f), "3.6K");
    EXPECT_EQ(DisplayNumbers::GateAmount(1234567.0f), "1.23M");
}

struct DurationCase {
    double seconds;
    const char* text;
};

class DurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTest, ReadsAsThePlayerSaysIt) { EXPECT_EQ(DisplayNumbers::Duration(GetParam().seconds), GetParam().text); }

// Time is cut to whole units, never rounded up: 3599 s is 59 min 59 s and reads "59 min". From an
// hour on the minutes take two digits, so 14700 s is "4 h 05 min". Negative and NaN input read as
// "0 s". The text for 1e300 is the one 1e15 s gives: 277777777777 whole hours and 46 minutes.
INSTANTIATE_TEST_SUITE_P(Values, DurationTest,
                         ::testing::Values(DurationCase{0.0, "0 s"}, DurationCase{59.9, "59 s"}, DurationCase{60.0, "1 min"},
                                           DurationCase{3599.0, "59 min"}, DurationCase{3600.0, "1 h 00 min"},
                                           DurationCase{4 * 3600.0 + 5 * 60.0, "4 h 05 min"}, DurationCase{-5.0, "0 s"},
                                           DurationCase{std::numeric_limits<double>::quiet_NaN(), "0 s"},
                                           DurationCase{1e300, "277777777777 h 46 min"}),
                         [](const auto& info) { return TestSupport::ParamName(info.param.seconds, info.index); });

}  // namespace
