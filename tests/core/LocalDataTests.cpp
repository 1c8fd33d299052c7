/*
 * Checks that Clone, inherited by records through a base that takes the record as its template
 * argument, makes a deep copy, including nested records, lists and strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalData.h"

namespace {

struct CoinRecord : Korvel::Core::LocalData<CoinRecord> {
    int m_Level = 0;
    std::string m_Name;
};

struct MapRecord : Korvel::Core::LocalData<MapRecord> {
    std::vector<CoinRecord> m_Coins;
    std::vector<int> m_Levels;
    long long m_Money = 0;
};

TEST(LocalDataTest, CloneIsAnEqualTreeThatSharesNothing) {
    MapRecord source;
    // The empty braces initialise the LocalData base, which comes before the record's own fields
    // in aggregate initialisation.
    source.m_Coins = {CoinRecord{{}, 1, "a"}, CoinRecord{{}, 4, "b"}};
    source.m_Levels = {1, 2, 3};
    source.m_Money = 1'500'000'000'000LL;

    MapRecord copy = source.Clone();
    ASSERT_EQ(copy.m_Coins.size(), 2u);
    EXPECT_EQ(copy.m_Coins[1].m_Level, 4);
    EXPECT_EQ(copy.m_Coins[1].m_Name, "b");
    EXPECT_EQ(copy.m_Levels, source.m_Levels);
    EXPECT_EQ(copy.m_Money, source.m_Money);

    // Changes a nested string and a list's length in the copy; a copy sharing either with the
    // source would alter the source too.
    copy.m_Coins[0].m_Name = "changed";
    copy.m_Levels.push_back(4);
    EXPECT_EQ(source.m_Coins[0].m_Name, "a");
    EXPECT_EQ(source.m_Levels.size(), 3u);
}

}  // namespace
