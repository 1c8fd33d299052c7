#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/Utilities.h"
#include "support/ParamName.h"

namespace {

using Korvel::Core::Utilities;

struct PrettyCase {
    std::int64_t number;
    const char* text;
};

class PrettyValueTest : public ::testing::TestWithParam<PrettyCase> {};

TEST_P(PrettyValueTest, FormatsTheMoneyText) {
    EXPECT_EQ(Utilities::GetPrettyValue(GetParam().number), GetParam().text) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrettyValueTest,
    ::testing::Values(
        PrettyCase{0, "0"}, PrettyCase{1, "1"}, PrettyCase{999, "999"}, PrettyCase{1000, "1K"},
        PrettyCase{1500, "1.5K"}, PrettyCase{1949, "1.9K"}, PrettyCase{1999, "2K"},
        // 1.15 and 1.05 are just under their halves as floats; the text rounds what it shows.
        PrettyCase{1150, "1.2K"}, PrettyCase{1050, "1.1K"}, PrettyCase{999'500, "999.5K"},
        // The logarithm stays below 6 and the quotient rounds up to 1000.
        PrettyCase{999'999, "1000K"}, PrettyCase{1'000'000, "1M"}, PrettyCase{1'234'567, "1.2M"},
        PrettyCase{1'500'000, "1.5M"}, PrettyCase{12'345'678, "12.3M"},
        // As a float 999 999 999 is already 10^9.
        PrettyCase{999'999'999, "1B"}, PrettyCase{1'000'000'000'000LL, "1T"},
        PrettyCase{1'000'000'000'000'000LL, "1Q"}, PrettyCase{2'500'000'000'000'000LL, "2.5Q"},
        // Beyond the suffix table the number stays in Q.
        PrettyCase{1'000'000'000'000'000'000LL, "1000Q"},
        PrettyCase{std::numeric_limits<std::int64_t>::max(), "9223.4Q"},
        // Negative amounts get no suffix.
        PrettyCase{-1, "-1"}, PrettyCase{-1500, "-1500"},
        PrettyCase{std::numeric_limits<std::int64_t>::min(), "-9223372000000000000"}),
                         [](const testing::TestParamInfo<PrettyCase>& info) { return TestSupport::ParamName(info.param.text, info.index); });

}  // namespace
