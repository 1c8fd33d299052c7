/*
 * Pins down the saved game record: the exact text a new one writes, what is left out of that text,
 * and what comes back when it is read. Most checks go through the JSON writer and reader and
 * compare whole texts, so a member added, renamed or reordered in the output shows up here. One
 * test instead changes a clone and looks for traces in the original.
 */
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

    // Only the objects change; the text must still equal that of a new game.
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
    // Shrinking the copy's list shows that the two records do not share one vector.
    copy.m_MapsData.pop_back();

    EXPECT_EQ(original.m_MapsData.size(), 3u);
    EXPECT_EQ(original.m_MapsData[1].m_CoinListWithCount[3], 7);
    EXPECT_EQ(original.m_IncrementalData.m_Maps[2].m_Data[0].m_Id, "Income");
}

TEST(GameDataTest, APlayedGameReadsBackAndWritesTheSameText) {
    GameData played;
    // Beyond the 32-bit range, so a value cut to 32 bits would not survive the round trip.
    played.m_Currencies.m_Coin.m_Value = 5'000'000'000;
    // 12.3 has no exact float value; writing, reading and writing again must still give the same
    // digits.
    played.m_MapsData[1].m_SecCoinValue = 12.3f;
    played.m_MapsData[1].m_CoinListWithCount = {0, 2, 1, 0, 0, 0, 0, 0, 0, 1};
    played.m_IncrementalData.m_Maps[0].m_Data[0].m_Id = "AddCoin";
    played.m_IncrementalData.m_Maps[0].m_Data[0].m_LevelIndex = 4;
    played.m_IncrementalData.m_Maps[0].m_Data[2].m_Id = "Income";
    played.m_IncrementalData.m_Maps[0].m_Data[2].m_LevelIndex = 9;
    const std::string text = Platform::Json::Write(played);
    GameData read;
    ASSERT_TRUE(Platform::Json::ReadText(text, read).Ok());
    EXPECT_EQ(Platform::Json::Write(read), text);
    EXPECT_EQ(read.m_Currencies.m_Title, "Currency");  // titles are not in the file
}

TEST(GameDataTest, AFileWithTwoMapsYieldsTwoAndMissingMembersKeepTheirDefaults) {
    GameData read;
    // The list in the text replaces the three default maps rather than filling them, so two
    // entries give two maps. The first entry names only m_MaxCoins and keeps its ten default coin
    // counts; m_IncrementalData is absent and keeps its three maps.
    const auto report = Platform::Json::ReadText(
        R"({"m_LastMapIndex":1,"m_MapsData":[{"m_MaxCoins":60},{"m_SecCoinValue":1.5}],"m_Retired":true})", read);
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(read.m_LastMapIndex, 1);
    ASSERT_EQ(read.m_MapsData.size(), 2u);
    EXPECT_EQ(read.m_MapsData[0].m_MaxCoins, 60);
    EXPECT_EQ(read.m_MapsData[0].m_CoinListWithCount.size(), 10u);
    EXPECT_EQ(read.m_MapsData[1].m_SecCoinValue, 1.5f);
    EXPECT_EQ(read.m_IncrementalData.m_Maps.size(), 3u);
}
