/*
 * Checks the list helpers that find an element's neighbours or append a value only if it is new. A
 * missing neighbour comes back as an empty optional, whether the item stands at an end, is not in
 * the list, or the list is empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "support/ParamName.h"

namespace {

using Korvel::Core::Utilities;

struct NavigationCase {
    const char* item;
    std::optional<std::string> next;
    std::optional<std::string> previous;
};

class ListNavigationTest : public ::testing::TestWithParam<NavigationCase> {
protected:
    // "a" stands twice: both directions work from its first occurrence.
    const std::vector<std::string> list{"a", "b", "a", "c"};
};

TEST_P(ListNavigationTest, StepsFromTheFirstOccurrenceWithoutWrapping) {
    const std::string item = GetParam().item;
    EXPECT_EQ(Utilities::GetNext(list, item), GetParam().next) << item;
    EXPECT_EQ(Utilities::GetPrevious(list, item), GetParam().previous) << item;
}

// For "a" the match is index 0, so the next is "b" and there is no previous; matching index 2
// would give "c" and "b". For "c" the end of the list gives no next rather than starting over, and
// "z" is absent.
INSTANTIATE_TEST_SUITE_P(Table, ListNavigationTest,
                         ::testing::Values(NavigationCase{"a", "b", std::nullopt}, NavigationCase{"b", "a", "a"},
                                           NavigationCase{"c", std::nullopt, "a"},
                                           NavigationCase{"z", std::nullopt, std::nullopt}),
                         [](const testing::TestParamInfo<NavigationCase>& info) { return TestSupport::ParamName(info.param.item, info.index); });

TEST(ListNavigationEmptyTest, AnEmptyListHasNoNeighbours) {
    const std::vector<int> empty;
    EXPECT_EQ(Utilities::GetNext(empty, 1), std::nullopt);
    EXPECT_EQ(Utilities::GetPrevious(empty, 1), std::nullopt);
}

// The 1 is already present and the second 2 finds the first one, so the list grows by one element
// and keeps its order.
TEST(AddIfNotExistsTest, AppendsOnlyWhatIsNotInTheListYet) {
    std::vector<int> list{3, 1};
    Utilities::AddIfNotExists(list, 1);
    Utilities::AddIfNotExists(list, 2);
    Utilities::AddIfNotExists(list, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

}  // namespace
