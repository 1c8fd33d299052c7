/*
 * Pins the exact JSON text that Json::Write gives for a nested save record, and checks that
 * Json::ReadText restores such a record from text. Each record's Fields template hands a visitor
 * the key and a reference for every member it stores, and nested records and lists are reached
 * through their own Fields. The order of those calls is the order of keys in the text, so moving a
 * call, renaming a key or changing a default value breaks the match with kNewGameText. Game is the
 * root that the tests write and read.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/Json.h"

// The player's save record in the shape the game keeps it, to check the writer against the
// exact text of a new game's save file.
namespace Platform {
namespace {

struct Settings {
    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;
    template <class V>
    void Fields(V& v) {
        v("m_IsSoundOn", m_IsSoundOn);
        v("m_IsHapticOn", m_IsHapticOn);
    }
};

struct Currency {
    std::int64_t m_Value = 0;
    std::int32_t m_MaxValue = 0;
    // Not passed to Fields, so it never reaches the text and a read leaves it as it was.
    std::string m_Title = "Coin";
    template <class V>
    void Fields(V& v) {
        v("m_Value", m_Value);
        v("m_MaxValue", m_MaxValue);
    }
};

struct Currencies {
    Currency m_Coin;
    std::string m_Title;
    template <class V>
    void Fields(V& v) {
        v("m_Coin", m_Coin);
    }
};

struct Property {
    std::string m_Id;
    std::int32_t m_LevelIndex = 0;
    template <class V>
    void Fields(V& v) {
        v("m_Id", m_Id);
        v("m_LevelIndex", m_LevelIndex);
    }
};

struct MapLevels {
    // Three default entries, which appear in the new game text as three objects with an empty m_Id
    // and m_LevelIndex 0.
    std::vector<Property> m_Data = std::vector<Property>(3);
    template <class V>
    void Fields(V& v) {
        v("m_Data", m_Data);
    }
};

struct Incremental {
    std::vector<MapLevels> m_Maps = std::vector<MapLevels>(3);
    template <class V>
    void Fields(V& v) {
        v("m_Maps", m_Maps);
    }
};

struct Map {
    // Ten counts with a 1 in the first. A text without this key leaves all ten in place, which the
    // two-map test relies on.
    std::vector<std::int32_t> m_CoinListWithCount = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::int32_t m_IncomeFlag = 1;
    float m_SecCoinValue = 0.0f;
    std::int32_t m_MaxCoins = 80;
    std::int32_t m_MergeLevelIndex = 2;
    template <class V>
    void Fields(V& v) {
        v("m_CoinListWithCount", m_CoinListWithCount);
        v("m_IncomeFlag", m_IncomeFlag);
        v("m_SecCoinValue", m_SecCoinValue);
        v("m_MaxCoins", m_MaxCoins);
        v("m_MergeLevelIndex", m_MergeLevelIndex);
    }
};

struct Game {
    std::int32_t m_CurrentLevelIndex = 0;
    std::int32_t m_ActiveMapIndex = 0;
    std::int32_t m_LastMapIndex = 0;
    Settings m_Settings;
    // Aggregate initialisation: the empty braces give m_Coin its defaults and the string lands in
    // m_Title, so the order of members in Currencies matters here.
    Currencies m_Currencies{{}, "Currency"};
    Currencies m_InGameCurrencies{{}, "In Game Currency"};
    Incremental m_IncrementalData;
    std::vector<Map> m_MapsData = std::vector<Map>(3);
    std::int32_t m_MergeLevelIndex = 2;
    std::int32_t m_CurrentInterPopUpRankIndex = 0;
    template <class V>
    void Fields(V& v) {
        v("m_CurrentLevelIndex", m_CurrentLevelIndex);
        v("m_ActiveMapIndex", m_ActiveMapIndex);
        v("m_LastMapIndex", m_LastMapIndex);
        v("m_Settings", m_Settings);
        v("m_Currencies", m_Currencies);
        v("m_InGameCurrencies", m_InGameCurrencies);
        v("m_IncrementalData", m_IncrementalData);
        v("m_MapsData", m_MapsData);
        v("m_MergeLevelIndex", m_MergeLevelIndex);
        v("m_CurrentInterPopUpRankIndex", m_CurrentInterPopUpRankIndex);
    }
};

const std::string kNewGameText =
    R"({"m_CurrentLevelIndex":0,"m_ActiveMapIndex":0,"m_LastMapIndex":0,"m_Settings":{"m_IsSoundOn":true,"m_IsHapticOn":true},"m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},"m_InGameCurrencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},"m_IncrementalData":{"m_Maps":[{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]},{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]},{"m_Data":[{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0},{"m_Id":"","m_LevelIndex":0}]}]},"m_MapsData":[{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2},{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2},{"m_CoinListWithCount":[1,0,0,0,0,0,0,0,0,0],"m_IncomeFlag":1,"m_SecCoinValue":0.0,"m_MaxCoins":80,"m_MergeLevelIndex":2}],"m_MergeLevelIndex":2,"m_CurrentInterPopUpRankIndex":0})";

TEST(JsonSaveFileText, ANewGameWritesExactlyTheNewGameText) {
    // A const record can be written even though Fields is a non-const member.
    const Game newGame;
    EXPECT_EQ(Json::Write(newGame), kNewGameText);
}

TEST(JsonSaveFileText, ThePlayedGameReadsBackAndWritesTheSameText) {
    Game played;
    // Above the 32-bit range, so a writer or reader that narrowed m_Value would change the number.
    played.m_Currencies.m_Coin.m_Value = 5'000'000'000;
    played.m_MapsData[1].m_SecCoinValue = 12.3f;
    played.m_MapsData[1].m_CoinListWithCount = {0, 2, 1, 0, 0, 0, 0, 0, 0, 1};
    played.m_IncrementalData.m_Maps[0].m_Data = {{"AddCoin", 4}, {"Merge", 1}, {"Income", 9}};
    const std::string text = Json::Write(played);
    Game read;
    ASSERT_TRUE(Json::ReadText(text, read).Ok());
    // Comparing texts covers each listed member without an equality operator on the records. Since
    // read began with default values, the played ones can only have come from the text.
    EXPECT_EQ(Json::Write(read), text);
    EXPECT_EQ(read.m_Currencies.m_Title, "Currency");  // titles are not in the file
}

TEST(JsonSaveFileText, AFileWithTwoMapsYieldsTwo) {
    Game read;
    // Two maps are listed while Game starts with three, so the list must shrink to the length in
    // the text. No Fields call names m_Retired, yet the report is still Ok.
    const auto report = Json::ReadText(
        R"({"m_LastMapIndex":1,"m_MapsData":[{"m_MaxCoins":60},{"m_SecCoinValue":1.5}],"m_Retired":true})", read);
    ASSERT_TRUE(report.Ok());
    EXPECT_EQ(read.m_LastMapIndex, 1);
    ASSERT_EQ(read.m_MapsData.size(), 2u);
    EXPECT_EQ(read.m_MapsData[0].m_MaxCoins, 60);
    EXPECT_EQ(read.m_MapsData[0].m_CoinListWithCount.size(), 10u);
    EXPECT_EQ(read.m_MapsData[1].m_SecCoinValue, 1.5f);
    // The text has no m_IncrementalData key, so the three default maps stay.
    EXPECT_EQ(read.m_IncrementalData.m_Maps.size(), 3u);
}

}  // namespace
}  // namespace Platform
