/*
 * Checks the random pickers for lists and arrays, with and without excluded values. Because the
 * results are random, the tests draw many times and look at the set of values and their counts.
 * Collections with nothing left to draw must throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::Utilities;

// Large enough to make a missing value or a skewed draw show up, and still quick to run.
constexpr int kDraws = 400;

class RandomPickTest : public TestSupport::EngineTest {
protected:
    template <class Draw>
    std::multiset<int> DrawMany(Draw draw) {
        std::multiset<int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            drawn.insert(draw());
        }
        return drawn;
    }
};

TEST_F(RandomPickTest, EveryElementCanBeDrawnAndNothingElse) {
    const std::vector<int> list{10, 20, 30, 40};
    const std::array<int, 4> array{10, 20, 30, 40};
    for (const auto& drawn : {DrawMany([&] { return Utilities::GetRandomItemFromList(list); }),
                              DrawMany([&] { return Utilities::GetRandomItemFromArray(array); })}) {
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{10, 20, 30, 40}));
        // With four values the standard deviation of a count is about 8.7, so a uniform draw
        // hardly ever falls from 100 to 60.
        for (int value : list) {
            // A uniform draw of 400 gives each about 100; a draw that skips ends fails this.
            EXPECT_GT(drawn.count(value), 60u) << value;
        }
    }
}

TEST_F(RandomPickTest, AnEmptyCollectionFailsWithIndexOutOfRange) {
    const std::vector<std::string> empty;
    EXPECT_THROW(Utilities::GetRandomItemFromList(empty), std::out_of_range);
    EXPECT_THROW(Utilities::GetRandomItemFromArray(empty, std::string("x")), std::out_of_range);
}

// The excluded value stands twice in the list, so skipping only its first position would not be
// enough.
TEST_F(RandomPickTest, TheExceptionIsNeverDrawn) {
    const std::vector<int> list{1, 2, 1, 3};
    const auto drawn = DrawMany([&] { return Utilities::GetRandomItemFromList(list, 1); });
    EXPECT_EQ(drawn.count(1), 0u);
    EXPECT_GT(drawn.count(2), 0u);
    EXPECT_GT(drawn.count(3), 0u);
}

TEST_F(RandomPickTest, NoneOfTheExceptionsIsDrawn) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    const std::vector<int> exceptions{1, 3, 5};
    const auto drawn = DrawMany([&] { return Utilities::GetRandomItemFromArray(list, exceptions); });
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()), (std::set<int>{2, 4}));
}

// Here the list is not empty, but each element is excluded. Drawing again until a value passes
// would not end, so the picker has to notice that no candidate exists. The 1 and 2 in the second
// set are not in the list and must not affect that.
TEST_F(RandomPickTest, WhenNothingCanPassItFailsInsteadOfDrawingForever) {
    const std::vector<int> same{7, 7, 7};
    EXPECT_THROW(Utilities::GetRandomItemFromList(same, 7), std::out_of_range);
    const std::vector<int> exceptions{1, 2, 7};
    EXPECT_THROW(Utilities::GetRandomItemFromList(same, exceptions), std::out_of_range);
}

}  // namespace
