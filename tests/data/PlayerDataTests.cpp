/*
 * Covers PlayerData in ordinary play: starting without a file, saving and loading back, reading
 * partly wrong files, and the arithmetic of the two purses. The tests change the fixture's player,
 * call SaveData or LoadData, and compare the record, the file and the log. Whole records are
 * compared as JSON text, with kNewGameSave as the text of a fresh one. A test that proves a load
 * first overwrites the record in memory, since the old values would otherwise pass for loaded
 * ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/NewGameSave.h"
#include "data/PlayerDataFixture.h"
#include "platform/json/Json.h"

using DataTests::kNewGameSave;
using Korvel::Data::PlayerData;
using Korvel::Data::Local::GameData;
using Platform::LogType;

namespace {

// Builds the two log lines these tests look for. The two spaces after the tag belong to the logged
// text, and Contains would miss the line without them.
class PlayerDataSaveTest : public DataTests::PlayerDataTest {
protected:
    std::string SavedLine() const { return "[PlayerData]  Player Data Saved " + SavePath().string(); }
    std::string LoadedLine(const std::filesystem::path& path) const { return "[PlayerData]  Player Data Loaded " + path.string(); }
};

}  // namespace

TEST_F(PlayerDataSaveTest, TheAssetIsTheSingleton) { EXPECT_EQ(PlayerData::Instance(), player); }

// A missing file must discard what is in memory, here level index 9, and count as a normal start:
// it is logged without a warning or an error.
TEST_F(PlayerDataSaveTest, NoFileStartsANewGameAndTheNextSaveWritesTheNewGameText) {
    player->m_Data.m_CurrentLevelIndex = 9;  // whatever was there before the load goes

    player->LoadData();

    EXPECT_TRUE(log.Contains("[PlayerData]  Player Data Can't Load. New Data Created"));
    EXPECT_TRUE(log.Contains("there is no save yet, a new game starts")) << "a first start is no failure";
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
    player->SaveData();
    EXPECT_EQ(Read(SavePath()), kNewGameSave);
    EXPECT_TRUE(log.Contains(SavedLine()));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(PlayerDataSaveTest, ASaveAndALoadGiveBackEveryWrittenMember) {
    GameData& data = player->m_Data;
    data.m_CurrentLevelIndex = 17;
    data.m_ActiveMapIndex = 1;
    data.m_LastMapIndex = 2;
    data.m_Settings.m_IsHapticOn = false;
    data.m_Currencies.m_Coin.m_Value = 5'000'000'000'123;  // far above 2^31
    // The run money may be negative in a file, unlike the balance in m_Currencies, which a load
    // replaces when it is below zero.
    data.m_InGameCurrencies.m_Coin.m_Value = -40;
    data.m_IncrementalData.m_Maps[1].m_Data = {{{}, "AddCoin", 4}, {{}, "Merge", 2}, {{}, "Income", 6}};
    // This decimal has no exact float form, so the text must carry enough digits to give back the
    // same float.
    data.m_MapsData[2].m_SecCoinValue = 123.456f;
    data.m_MapsData[2].m_CoinListWithCount = {0, 3, 1, 0, 0, 0, 0, 0, 0, 1};
    data.m_MapsData[0].m_MergeLevelIndex = 5;
    data.m_CurrentInterPopUpRankIndex = 3;
    // Taken before the save, so that one comparison of texts covers all the written members.
    const std::string written = Platform::Json::Write(data);

    player->SaveData();
    // Wipes the record, so that the values checked below can come only from the file.
    player->m_Data = GameData{};
    player->LoadData();

    EXPECT_EQ(Platform::Json::Write(player->m_Data), written);
    // A member that the writer itself got wrong would be wrong in both texts, so the large integer
    // and the float are compared with their literals too.
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 5'000'000'000'123);
    EXPECT_EQ(player->m_Data.m_MapsData[2].m_SecCoinValue, 123.456f);
    EXPECT_TRUE(log.Contains(LoadedLine(SavePath())));
}

// The file's two maps replace the longer default list instead of being laid over it, so no third
// map is left. Within an entry the missing members take their defaults, and a list the file does
// not mention keeps its three entries.
TEST_F(PlayerDataSaveTest, AListInTheFileReplacesTheDefaultListWhole) {
    Write(SavePath(), R"({"m_MapsData":[{"m_MaxCoins":40},{"m_SecCoinValue":2}]})");

    player->LoadData();

    ASSERT_EQ(player->m_Data.m_MapsData.size(), 2u);
    EXPECT_EQ(player->m_Data.m_MapsData[0].m_MaxCoins, 40);
    EXPECT_EQ(player->m_Data.m_MapsData[0].m_CoinListWithCount[0], 1) << "members missing from an entry keep their defaults";
    EXPECT_EQ(player->m_Data.m_MapsData[1].m_SecCoinValue, 2.0f);
    EXPECT_EQ(player->m_Data.m_IncrementalData.m_Maps.size(), 3u);
}

// With no backup beside it, an empty file has nothing to give back. It counts as a load with
// new-game values, and no corrupt copy is made of it.
TEST_F(PlayerDataSaveTest, AnEmptyFileStartsANewGameAsALoad) {
    Write(SavePath(), "");
    player->m_Data.m_LastMapIndex = 2;

    player->LoadData();

    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
    EXPECT_TRUE(log.Contains(LoadedLine(SavePath())));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(File("data.json.corrupt.1")));
}

// The money of 1.5 is refused like the text "five" and not cut to 1. The two warnings belong to
// these two members, so the unknown member is passed over without one.
TEST_F(PlayerDataSaveTest, AMemberOfTheWrongTypeKeepsItsDefaultWithAWarning) {
    Write(SavePath(), R"({"m_CurrentLevelIndex":"five","m_LastMapIndex":2,"m_Currencies":{"m_Coin":{"m_Value":1.5}},"m_Unknown":1})");

    player->LoadData();

    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, 0);
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 2);
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 0);
    EXPECT_EQ(log.CountOf("that member keeps its new-game value"), 2);
    EXPECT_TRUE(log.Contains("the file as it was read is kept as " + File("data.json.corrupt.1").string()));
    EXPECT_TRUE(log.Contains("m_CurrentLevelIndex"));
    EXPECT_TRUE(log.Contains("m_Currencies.m_Coin.m_Value"));
    EXPECT_TRUE(log.Contains(LoadedLine(SavePath())));
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "a readable file is not set aside";
}

// Spending 250 from 100 leaves -150: the caller has to check the price first, as DecreaseCoin does
// not.
TEST_F(PlayerDataSaveTest, SpendingDoesNotRefuseAndTheRunMoneyIsAPurseOfItsOwn) {
    player->IncreaseCoin(100);
    player->DecreaseCoin(250);
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, -150);

    player->IncreaseInGameCoin(30);
    player->DecreaseInGameCoin(10);
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Value, 20);
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, -150) << "the run money is a purse of its own";
}

TEST_F(PlayerDataSaveTest, MoneySaturatesAtItsBoundsAndEarningNeverTakesItBelowZero) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t balance;
        // A plain function pointer is enough, because the lambdas below capture nothing and
        // convert to it.
        void (*operation)(PlayerData&, std::int64_t);
        std::int64_t amount;
        std::int64_t expected;
    };
    const auto earn = [](PlayerData& player, std::int64_t amount) { player.IncreaseCoin(amount); };
    const auto spend = [](PlayerData& player, std::int64_t amount) { player.DecreaseCoin(amount); };
    // Sums that would overflow stop at the nearest bound. Earning -262,030,755 on 25,951,605 would
    // give -236,079,150 and stops at 0, yet a balance already at -40 stays there and is not lifted
    // to zero. Spending the least value from 0 would add one more than the largest value, so it
    // ends at the largest.
    const Case cases[] = {
        {kMost - 5, earn, 10, kMost},
        {kMost, earn, kMost, kMost},
        {25'951'605, earn, -262'030'755, 0},  // a bad amount from outside
        {-40, earn, -10, -40},
        {100, earn, -30, 70},
        {kLeast + 5, spend, 10, kLeast},
        {0, spend, kLeast, kMost},
        {10, spend, -kMost, kMost},
    };
    for (const Case& c : cases) {
        // Set directly and not earned, so that a row does not depend on the one before it and can
        // start from a balance that earning would not reach.
        player->m_Data.m_Currencies.m_Coin.m_Value = c.balance;
        c.operation(*player, c.amount);
        EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, c.expected) << c.balance << " and " << c.amount;
    }
    player->m_Data.m_InGameCurrencies.m_Coin.m_Value = kMost;
    player->IncreaseInGameCoin(1);
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Value, kMost);
}

// SaveInGameCurrencies adds without emptying the run purse: 5 and twice 40 make 85. The caller
// must call CreateInGameCurrencies before the next run, or the same money is banked again.
TEST_F(PlayerDataSaveTest, BankingTheRunMoneyTwiceAddsItTwiceAndLeavesTheRunMoney) {
    player->IncreaseCoin(5);
    player->IncreaseInGameCoin(40);

    player->SaveInGameCurrencies();
    player->SaveInGameCurrencies();

    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 85);
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Value, 40);

    player->CreateInGameCurrencies();
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Value, 0);
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Coin.m_Title, "Coin");
    EXPECT_EQ(player->m_Data.m_InGameCurrencies.m_Title, "In Game Currency");
}

TEST_F(PlayerDataSaveTest, ResetDataWritesTheNewGameFileAtOnce) {
    player->IncreaseCoin(999);
    // Makes the map list one entry short and saves it, so the reset has to restore the lists as
    // well as the numbers, both in memory and in the file.
    player->m_Data.m_MapsData.pop_back();
    player->SaveData();

    player->ResetData();

    EXPECT_EQ(Read(SavePath()), kNewGameSave);
    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
}

// A second save must write the record as it is now, even though m_Data was changed directly and no
// method of PlayerData was told of it.
TEST_F(PlayerDataSaveTest, AChangeAfterASaveIsWhatTheNextSaveWrites) {
    player->SaveData();
    player->m_Data.m_Currencies.m_Coin.m_Value = 77;
    player->SaveData();

    player->m_Data = GameData{};
    player->LoadData();
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 77);
}

// After two saves the backup is the first file byte for byte, and no temporary file remains beside
// it.
TEST_F(PlayerDataSaveTest, ASaveKeepsThePreviousFileAsTheBackup) {
    player->IncreaseCoin(1);
    player->SaveData();
    const std::string first = Read(SavePath());
    player->IncreaseCoin(1);
    player->SaveData();

    EXPECT_EQ(Read(File("data.json.bak")), first);
    EXPECT_NE(Read(SavePath()), first);
    EXPECT_FALSE(std::filesystem::exists(File("data.json.tmp")));
}
