/*
 * Checks how StockQueue::Count changes a list of coin counts in place, with level n kept at index
 * n - 1. Each case applies one delta at one level and compares the whole list, so a change to a
 * neighbouring level or an unwanted growth fails as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "track/StockQueue.h"

namespace TrackTests {
namespace {

using Korvel::Track::StockQueue;

struct CountCase {
    const char* name;
    std::vector<std::int32_t> counts;
    std::int32_t level;
    std::int32_t delta;
    std::vector<std::int32_t> after;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class StockQueueCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(StockQueueCountTest, ChangesOnlyTheCountOfItsLevel) {
    std::vector<std::int32_t> counts = GetParam().counts;
    // Levels start at 1: level 4 on {3} lands at index 3, so two zeros fill the gap and the list
    // becomes {3, 0, 0, 1}.
    StockQueue::Count(counts, GetParam().level, GetParam().delta);
    EXPECT_EQ(counts, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, StockQueueCountTest,
    ::testing::Values(CountCase{"ABoughtCoin", {2, 1}, 1, +1, {3, 1}},
                      CountCase{"AMergeTakesThree", {0, 4}, 2, -3, {0, 1}},
                      CountCase{"AHigherLevelGrowsTheListWithZeros", {3}, 4, +1, {3, 0, 0, 1}},
                      CountCase{"AnEmptyRecordGetsItsFirstLevel", {}, 1, +1, {1}},
                      CountCase{"LevelZeroIsNoLevel", {3}, 0, +1, {3}},
                      CountCase{"ANegativeLevelIsNoLevel", {3}, -2, +1, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrackTests
