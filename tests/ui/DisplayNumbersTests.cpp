/*
 * Pins the two plain number formats of DisplayNumbers: GeneralForm, which picks its own length,
 * and FixedForm, which is told how many decimals to write. Both are table tests comparing exact
 * strings, and both name their cases through kByValue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "support/ParamName.h"
#include "ui/DisplayNumbers.h"

using Korvel::UI::DisplayNumbers;

namespace {

// Each case is named after the value it starts from.
const auto kByValue = [](const auto& info) { return TestSupport::ParamName(static_cast<double>(info.param.value), info.index); };

struct GeneralCase {
    float value;
    const char* text;
};

class GeneralFormTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormTest, UpToSevenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(DisplayNumbers::GeneralForm(GetParam().value), GetParam().text);
}

// 1234567 still fits in seven digits; 12345678 needs eight, so it is rounded and turns to the
// exponent form.
INSTANTIATE_TEST_SUITE_P(Values, GeneralFormTest,
                         ::testing::Values(GeneralCase{0.0f, "0"}, GeneralCase{3.0f, "3"}, GeneralCase{1.5f, "1.5"},
                                           GeneralCase{0.1f, "0.1"}, GeneralCase{2.25f, "2.25"},
                                           GeneralCase{1.0f / 3.0f, "0.3333333"}, GeneralCase{1234567.0f, "1234567"},
                                           GeneralCase{12345678.0f, "1.234568e+07"}, GeneralCase{-4.5f, "-4.5"}),
                         kByValue);

struct FixedCase {
    float value;
    int decimals;
    const char* text;
};

class FixedFormTest : public ::testing::TestWithParam<FixedCase> {};

// 12.25 is exact in binary, a true tie at one decimal, and goes to the even digit: "12.2", not
// "12.3". A small negative keeps its sign when it rounds to zero, so -0.01 gives "-0.0".
TEST_P(FixedFormTest, ExactlyTheDecimalsAskedFor) {
    EXPECT_EQ(DisplayNumbers::FixedForm(GetParam().value, GetParam().decimals), GetParam().text);
}

// Rates ("$4.0/S"), countdowns ("9.8") and the reward pop-up's amount ("16.25$").
INSTANTIATE_TEST_SUITE_P(Values, FixedFormTest,
                         ::testing::Values(FixedCase{4.0f, 1, "4.0"}, FixedCase{36.0f, 1, "36.0"}, FixedCase{12.25f, 1, "12.2"},
                                           FixedCase{9.8333f, 1, "9.8"}, FixedCase{-0.01f, 1, "-0.0"},
                                           FixedCase{16.25f, 2, "16.25"}, FixedCase{12.5f, 2, "12.50"},
                                           FixedCase{276357.7f, 1, "276357.7"}),
                         kByValue);

}  // namespace
