/*
 * Checks the money arithmetic at the points where floats and 64-bit integers go wrong: conversion
 * out of range, NaN, infinity, overflow and lost precision. Each group is a table of cases run
 * through one parameterised test. Conversions and additions stop at the ends of their range, and
 * price checks compare without rounding the balance to a float. The tables with a name field use
 * it as the test name; the others derive the name from the input value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/MoneyAmount.h"
#include "support/ParamName.h"

using Korvel::Core::MoneyAmount;

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

// Each case is named after the value it starts from.
const auto kByValue = [](const auto& info) { return TestSupport::ParamName(static_cast<double>(info.param.value), info.index); };

struct TruncationCase {
    float value;
    std::int64_t truncated;
};

class TruncationTest : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(TruncationTest, CutsTowardZeroAndStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(MoneyAmount::TruncateToInt64(GetParam().value), GetParam().truncated);
}

// The float 9223372036854775808 is 2^63, one more than the largest int64, so it must stop at the
// maximum; its negative is exactly the minimum. A plain cast of an out-of-range float or of NaN is
// undefined in C++, so these cases need explicit handling: NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncationTest,
    ::testing::Values(TruncationCase{99.99f, 99}, TruncationCase{-1.9f, -1}, TruncationCase{0.0f, 0},
                      TruncationCase{9223372036854775808.0f, std::numeric_limits<std::int64_t>::max()},
                      TruncationCase{-9223372036854775808.0f, std::numeric_limits<std::int64_t>::min()},
                      TruncationCase{-1e30f, std::numeric_limits<std::int64_t>::min()},
                      TruncationCase{std::numeric_limits<float>::infinity(), std::numeric_limits<std::int64_t>::max()},
                      TruncationCase{std::nanf(""), 0}),
                         kByValue);

struct Truncation32Case {
    float value;
    std::int32_t truncated;
};

class Truncation32Test : public ::testing::TestWithParam<Truncation32Case> {};

TEST_P(Truncation32Test, CutsTowardZeroAndStopsAtTheEndsOfThe32BitRange) {
    EXPECT_EQ(MoneyAmount::TruncateToInt32(GetParam().value), GetParam().truncated);
}

// The same rules at the narrower limits: 2^31 is one past the largest int32 and stops there, while
// -2^31 still fits exactly.
INSTANTIATE_TEST_SUITE_P(
    Values, Truncation32Test,
    ::testing::Values(Truncation32Case{16.25f, 16}, Truncation32Case{-1.9f, -1},
                      Truncation32Case{2147483648.0f, std::numeric_limits<std::int32_t>::max()},
                      Truncation32Case{-2147483648.0f, std::numeric_limits<std::int32_t>::min()},
                      Truncation32Case{-1e30f, std::numeric_limits<std::int32_t>::min()},
                      Truncation32Case{std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
                      Truncation32Case{std::nanf(""), 0}),
                         kByValue);

struct UsableCase {
    float value;
    float usable;
};

class UsableAmountTest : public ::testing::TestWithParam<UsableCase> {};

TEST_P(UsableAmountTest, AnAmountIsNeverBelowZeroNorEndless) {
    EXPECT_EQ(MoneyAmount::UsableAmount(GetParam().value), GetParam().usable);
}

// Negative input, minus infinity and NaN become 0, and plus infinity becomes the largest finite
// float. Ordinary amounts keep their fraction, so 12.5 stays 12.5.
INSTANTIATE_TEST_SUITE_P(
    Values, UsableAmountTest,
    ::testing::Values(UsableCase{12.5f, 12.5f}, UsableCase{0.0f, 0.0f}, UsableCase{-0.5f, 0.0f},
                      UsableCase{-std::numeric_limits<float>::max(), 0.0f},
                      UsableCase{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                      UsableCase{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()},
                      UsableCase{-std::numeric_limits<float>::infinity(), 0.0f}, UsableCase{std::nanf(""), 0.0f}),
                         kByValue);

struct AddCase {
    const char* name;
    std::int64_t value;
    std::int64_t amount;
    std::int64_t sum;
};
// GoogleTest finds this function by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const AddCase& add, std::ostream* out) { *out << add.name; }

class SaturatingAddTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(SaturatingAddTest, StopsAtTheEndsOfTheRangeInsteadOfWrapping) {
    EXPECT_EQ(MoneyAmount::SaturatingAdd(GetParam().value, GetParam().amount), GetParam().sum);
}

// Signed overflow is undefined in C++, so the limit has to be detected without relying on a
// wrapped sum. The largest plus the smallest value does not overflow and must give exactly -1, not
// a limit.
INSTANTIATE_TEST_SUITE_P(Values, SaturatingAddTest,
                         ::testing::Values(AddCase{"InRange", 40, 2, 42}, AddCase{"Negative", 40, -50, -10},
                                           AddCase{"UpToTheMost", kMost - 1, 1, kMost}, AddCase{"PastTheMost", kMost, 1, kMost},
                                           AddCase{"FarPastTheMost", kMost / 2 + 1, kMost, kMost},
                                           AddCase{"PastTheLeast", kLeast, -1, kLeast},
                                           AddCase{"MostPlusLeast", kMost, kLeast, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PayCase {
    const char* name;
    std::int64_t balance;
    std::int64_t price;
    bool pays;
};
void PrintTo(const PayCase& pay, std::ostream* out) { *out << pay.name; }

class CanPayTest : public ::testing::TestWithParam<PayCase> {};

// Above 2^24 a float holds only even integers: read as floats, the balances below would pass.
TEST_P(CanPayTest, AWholePriceIsComparedExactly) {
    EXPECT_EQ(MoneyAmount::CanPay(GetParam().balance, GetParam().price), GetParam().pays);
}

// Converted to float, 16'777'219 rounds to 16'777'220 and would equal the price, though one coin
// is missing. Near the top, kMost - 1 and kMost both round to 2^63. A price of 0 is payable with
// an empty balance.
INSTANTIATE_TEST_SUITE_P(Values, CanPayTest,
                         ::testing::Values(PayCase{"Exactly", 120, 120, true}, PayCase{"OneShort", 119, 120, false},
                                           PayCase{"OneShortAbove2To24", 16'777'219, 16'777'220, false},
                                           PayCase{"OneShortNearTheTop", kMost - 1, kMost, false},
                                           PayCase{"Free", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The float type of price selects the other CanPay overload, so these cases must not be merged
// into the integer table above.
struct FloatPayCase {
    const char* name;
    std::int64_t balance;
    float price;
    bool pays;
};
void PrintTo(const FloatPayCase& pay, std::ostream* out) { *out << pay.name; }

class CanPayFloatPriceTest : public ::testing::TestWithParam<FloatPayCase> {};

TEST_P(CanPayFloatPriceTest, AFloatPriceIsComparedWithItsExactValue) {
    EXPECT_EQ(MoneyAmount::CanPay(GetParam().balance, GetParam().price), GetParam().pays);
}

// A price of 100.5 must not be cut to 100: a balance of 100 fails and 101 passes. A price of 2^63
// exceeds even kMost, which would round up to it as a float. Infinity, NaN and negative prices are
// refused, the last even though the balance is larger.
INSTANTIATE_TEST_SUITE_P(
    Values, CanPayFloatPriceTest,
    ::testing::Values(FloatPayCase{"Exactly", 28'000, 28'000.0f, true}, FloatPayCase{"OneShort", 27'999, 28'000.0f, false},
                      FloatPayCase{"OneShortAbove2To24", 16'777'219, 16'777'220.0f, false},
                      FloatPayCase{"AFractionShort", 100, 100.5f, false}, FloatPayCase{"AFractionOver", 101, 100.5f, true},
                      FloatPayCase{"BeyondEveryBalance", kMost, 9223372036854775808.0f, false},
                      FloatPayCase{"Endless", kMost, std::numeric_limits<float>::infinity(), false},
                      FloatPayCase{"NotANumber", kMost, std::nanf(""), false},
                      FloatPayCase{"BelowZero", 10, -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
