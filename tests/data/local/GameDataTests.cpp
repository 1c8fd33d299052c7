#include <gtest/gtest.h>

#include "data/NewGameSave.h"
#include "data/local/GameData.h"
#include "platform/json/Json.h"

using Korvel::Data::Local::GameData;

TEST(GameDataTest, NewRecordWritesTheNewGameSaveByteForByte) {
    EXPECT_EQ(Platform::Json::Write(GameData{}), DataTests::kNewGameSave);
}

TEST(GameDataTest, DisplayTitlesAreSetAtConstructionAndNeverWritten) {
    GameData data;
    EXPECT_EQ(data.m_Currencies.m_Title, "Currency");
    EXPECT_EQ(data.m_InGameCurrencies.m_Title, "In Game Currency");
    EXPECT_EQ(data.m_Currencies.m_Coin.m_Title, "Coin");

    data.m_Currencies.m_Title = "Renamed";
    data.m_InGameCurrencies.m_Coin.m_Title = "Gem";
    EXPECT_EQ(Platform::Json::Write(data), DataTests::kNewGameSave);
}

TEST(GameDataTest, CloneIsADeepCopyOfTheWholeTree) {
    GameData original;
    original.m_MapsData[1].m_CoinListWithCount[3] = 7;
    original.m_IncrementalData.m_Maps[2].m_Data[0].m_Id = "Income";

    GameData copy = original.Clone();
    copy.m_MapsData[1].m_CoinListWithCount[3] = 9;
    copy.m_IncrementalData.m_Maps[2].m_Data[0].m_Id = "AddCoin";
    copy.m_MapsData.pop_back();

    EXPECT_EQ(original.m_MapsData.size(), 3u);
    EXPECT_EQ(original.m_MapsData[1].m_CoinListWithCount[3], 7);
    EXPECT_EQ(original.m_IncrementalData.m_Maps[2].m_Data[0].m_Id, "Income");
}
