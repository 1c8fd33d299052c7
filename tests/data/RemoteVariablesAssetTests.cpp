/*
 * Loads the shipped content into a test engine and checks the authored RemoteVariables asset,
 * covering the sizes, order and growth of its tables and whether it passes its own checks.
 * Googletest builds a new fixture for each test, so the content is registered again and no test
 * sees another's changes. The tests reach the asset through Asset(), which looks up the singleton
 * that registration provides. The first test calls Initialize, while the others read the members
 * just as they were loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Content.h"
#include "data/RemoteVariables.h"
#include "platform/services/InMemoryRemoteConfigStore.h"
#include "platform/services/RemoteConfigService.h"
#include "support/EngineFixture.h"

using Korvel::Data::RemoteVariables;

// The tuning the game ships with, as the content folder holds it.
namespace {

class AuthoredRemoteVariablesTest : public TestSupport::EngineTest {
protected:
    AuthoredRemoteVariablesTest() {
        // The service is static and outlives a test, so a store left installed would let its texts
        // stand in for the authored values checked here.
        Platform::RemoteConfigService::Install(nullptr);
        Content::Register(engine);
    }
    RemoteVariables& Asset() {
        RemoteVariables* asset = RemoteVariables::Instance();
        EXPECT_NE(asset, nullptr) << "content/assets/Programming/Assets/RemoteVariables.json";
        return *asset;
    }
};

}  // namespace

TEST_F(AuthoredRemoteVariablesTest, LoadsCleanlyAndPassesItsOwnChecks) {
    RemoteVariables& asset = Asset();
    asset.Initialize();

    EXPECT_FALSE(log.Contains("RemoteVariables")) << "an authored value the game would refuse from a remote text";
    EXPECT_TRUE(asset.m_IsReady);
}

TEST_F(AuthoredRemoteVariablesTest, CoinLevelsMakeEveryMergeWorthIt) {
    const auto& levels = Asset().m_Parameters.m_CoinLevels;
    ASSERT_EQ(levels.size(), 10u);
    // Strict comparison: after a coin worth 5 the next must pay more than 15, so 18 passes and 15
    // fails. The message counts from 1, so it names the lower of the two coins.
    for (std::size_t level = 1; level < levels.size(); ++level) {
        EXPECT_GT(levels[level].m_CoinAmount, 3 * levels[level - 1].m_CoinAmount) << "three coins of level " << level;
    }
}

TEST_F(AuthoredRemoteVariablesTest, EveryMapHasAPriceAndTheLastMapOneMore) {
    const auto& prices = Asset().m_Parameters.m_MapCostValues;
    ASSERT_GE(prices.size(), 4u) << "three maps and the entry the next-map button reads on the last map";
    // Starts at 2, so the first comparison is entry 2 against entry 1, and entry 0 is left out.
    for (std::size_t map = 2; map < prices.size(); ++map) {
        EXPECT_GT(prices[map], prices[map - 1]);
    }
}

TEST_F(AuthoredRemoteVariablesTest, TheUpgradeTableHoldsAddCoinMergeAndIncomeInThatOrder) {
    const auto& list = Asset().m_IncrementalData.m_List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_Id, "AddCoin");
    EXPECT_EQ(list[1].m_Id, "Merge");
    EXPECT_EQ(list[2].m_Id, "Income");
    for (const auto& property : list) {
        // Guards back() below and makes sure there is at least one level above the first.
        ASSERT_GE(property.m_Values.size(), 2u) << property.m_Id;
        EXPECT_EQ(property.m_CurrentValueIndex, 0) << property.m_Id;
        // The first ratio is entry 2 over entry 1, so a first cost of 0 is never a divisor. Costs
        // 0, 10, 12 give the single ratio 1.2, which lies inside the limits.
        for (std::size_t level = 2; level < property.m_Values.size(); ++level) {
            const double growth = static_cast<double>(property.m_Values[level].m_Cost) /
                                  static_cast<double>(property.m_Values[level - 1].m_Cost);
            EXPECT_GT(growth, 1.0) << property.m_Id << " level " << level;
            EXPECT_LT(growth, 2.0) << property.m_Id << " level " << level;
        }
        EXPECT_EQ(property.m_MaxCost, property.m_Values.back().m_Cost) << property.m_Id;
    }
    const auto& income = list[2].m_Values;
    for (std::size_t level = 0; level < income.size(); ++level) {
        // Exact float equality works because small whole numbers have exact float values: entry 0
        // must be 1, entry 1 must be 2.
        EXPECT_EQ(income[level].m_Value, static_cast<float>(level + 1)) << "gates at income level " << level + 1;
    }
}

TEST_F(AuthoredRemoteVariablesTest, LevelOrderAndOutputsAreComplete) {
    RemoteVariables& asset = Asset();
    EXPECT_GE(asset.m_LevelOrderData.m_LevelList.size(), 3u);
    EXPECT_LE(asset.m_Parameters.m_StartLoopLevel, static_cast<int>(asset.m_LevelOrderData.m_LevelList.size()));
    // Stops the test before the indexing below if an entry is missing. The order counts too, as
    // each key is checked at a fixed position.
    ASSERT_EQ(asset.m_OutPuts.size(), 5u);
    EXPECT_EQ(asset.m_OutPuts[0].m_Key, RemoteVariables::ParametersKey);
    EXPECT_EQ(asset.m_OutPuts[1].m_Key, RemoteVariables::IncrementalKey);
    EXPECT_EQ(asset.m_OutPuts[2].m_Key, RemoteVariables::LevelOrderKey);
    EXPECT_EQ(asset.m_OutPuts[3].m_Key, RemoteVariables::TimeAwayKey);
    EXPECT_EQ(asset.m_OutPuts[4].m_Key, RemoteVariables::PrestigeKey);
}
