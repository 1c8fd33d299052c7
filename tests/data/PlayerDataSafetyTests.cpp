/*
 * Runs PlayerData through loads and saves on real files in the fixture's folder and checks what is
 * left there after bad files, failing disk calls and a kill in the middle of a save. The results
 * are read back from the data file, its backup, the numbered corrupt copies and the log.
 * FaultyFileSystem objects live in inner blocks, so that the fault covers the chosen calls and the
 * checks after the block see a working disk. A PlayerData made by NextRun has to load before it
 * may save, which is itself one of the rules tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "data/NewGameSave.h"
#include "data/PlayerDataFixture.h"
#include "platform/json/Json.h"
#include "support/BrowserSkip.h"
#include "support/FaultyFileSystem.h"

using DataTests::kNewGameSave;
using DataTests::PlayerDataTest;
using Korvel::Data::PlayerData;
using Platform::LogType;
using testing::AnyOf;
using Call = TestSupport::FaultyFileSystem::Call;

// Nothing a run does may cost the player the save on the disk.
namespace {

// Holds just two members, with a balance that differs from a new game's zero, so a lost save shows
// at once. Tests also compare it byte for byte with the file on disk.
constexpr const char* kPlayersSave = R"({"m_CurrentLevelIndex":7,"m_Currencies":{"m_Coin":{"m_Value":25951605}}})";

// Reads the text into a fresh record and returns its balance. The outcome of the read is not
// checked, so a text without a balance gives the new-game value; compare with a figure other than
// zero to prove that a save was there.
std::int64_t Money(const std::string& text) {
    Korvel::Data::Local::GameData data;
    Platform::Json::ReadText(text, data);
    return data.m_Currencies.m_Coin.m_Value;
}

class PlayerDataSafetyTest : public PlayerDataTest {
protected:
    // A second PlayerData on the same folder, as the next run of the game would have it.
    PlayerData& NextRun() {
        // The engine's assets take ownership of the new object, so the reference is to be used and
        // not deleted. Add returns a more general type, hence the cast.
        return static_cast<PlayerData&>(
            engine.GetAssets().Add(std::make_unique<PlayerData>(), Korvel::Core::kAssetFolder));
    }
};

}  // namespace

// Saving before loading would put new-game data over the player's file. The refusal must leave the
// file alone, make no backup and not count as a failed save.
TEST_F(PlayerDataSafetyTest, NothingIsWrittenBeforeTheSaveIsLoaded) {
    Write(SavePath(), kPlayersSave);
    PlayerData& run = NextRun();

    run.SaveData();  // a script's save, or a quit, before the first frame

    EXPECT_EQ(Read(SavePath()), kPlayersSave);
    EXPECT_FALSE(std::filesystem::exists(File("data.json.bak")));
    EXPECT_TRUE(log.Contains("has not been loaded yet"));
    EXPECT_FALSE(run.LastSaveFailed()) << "nothing was lost, so nothing failed";

    run.LoadData();
    // 25,951,605 and 5 make the 25,951,610 expected in the file, which shows that saving works
    // again once the load is done.
    run.IncreaseCoin(5);
    run.SaveData();
    EXPECT_EQ(Money(Read(SavePath())), 25'951'610);
    EXPECT_EQ(Read(File("data.json.bak")), kPlayersSave);
}

// The load has to take the money from the backup when the main file is empty, and the empty file
// goes to a corrupt copy instead of being lost.
TEST_F(PlayerDataSafetyTest, AnEmptyFileGivesWayToAGoodBackupWhichNoSaveThenReplaces) {
    Write(SavePath(), "");
    Write(File("data.json.bak"), kPlayersSave);
    PlayerData& run = NextRun();

    run.LoadData();

    EXPECT_EQ(run.m_Data.m_Currencies.m_Coin.m_Value, 25'951'605);
    EXPECT_EQ(Read(File("data.json.corrupt.1")), "") << "the empty file is kept aside";
    // A save normally turns the file before it into the backup. Two in a row show that the empty
    // file never gets into the backup's place, neither at the first save nor at the one after it.
    run.SaveData();
    run.SaveData();
    EXPECT_EQ(Money(Read(File("data.json.bak"))), 25'951'605) << "the backup still holds the player's money";
}

namespace {

// One damaged save: the label of the test, the whole text of the file, and the path of the member
// that the log must name.
struct Repair {
    const char* name;
    std::string text;
    const char* member;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Repair. A
// failure then prints the label instead of the bytes of the struct.
void PrintTo(const Repair& repair, std::ostream* out) { *out << repair.name; }

// Puts a good m_LastMapIndex of 2 before the given members, so that there is something to survive
// the repair. The comma is always written, so the argument must hold at least one member and no
// outer braces.
std::string SaveWith(const std::string& members) { return R"({"m_LastMapIndex":2,)" + members + "}"; }

// Some values do not fit the member's type, such as 9223372036854775808, which is one more than a
// signed 64-bit integer holds, or the text "two". Others fit the type but not the game's rules,
// such as the money of -262030755 or the map index of -3.
const Repair kRepairs[] = {
    {"MoneyBeyond64Bits", SaveWith(R"("m_Currencies":{"m_Coin":{"m_Value":9223372036854775808}})"), "m_Currencies.m_Coin.m_Value"},
    {"NegativeMoney", SaveWith(R"("m_Currencies":{"m_Coin":{"m_Value":-262030755}})"), "m_Currencies.m_Coin.m_Value"},
    {"LastLevelIndex", SaveWith(R"("m_CurrentLevelIndex":2147483647)"), "m_CurrentLevelIndex"},
    {"NegativeMapIndex", SaveWith(R"("m_ActiveMapIndex":-3)"), "m_ActiveMapIndex"},
    {"NegativeIncome", SaveWith(R"("m_MapsData":[{"m_SecCoinValue":-1e30},{}])"), "m_MapsData[0].m_SecCoinValue"},
    {"WrongType", SaveWith(R"("m_CurrentInterPopUpRankIndex":"two")"), "m_CurrentInterPopUpRankIndex"},
};

class PlayerDataRepairTest : public PlayerDataSafetyTest, public testing::WithParamInterface<Repair> {};

}  // namespace

// The same checks run for all the rows: a member that a row does not mention has its new-game
// value anyway, so comparing it with a fresh record holds there too.
TEST_P(PlayerDataRepairTest, ARepairedMemberTakesItsNewGameValueAndTheFileIsKeptAsRead) {
    Write(SavePath(), GetParam().text);

    player->LoadData();

    const Korvel::Data::Local::GameData fresh;
    EXPECT_EQ(player->m_Data.m_LastMapIndex, 2) << "the members that fit are kept";
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, fresh.m_Currencies.m_Coin.m_Value);
    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, fresh.m_CurrentLevelIndex);
    EXPECT_EQ(player->m_Data.m_ActiveMapIndex, fresh.m_ActiveMapIndex);
    // A lower bound is enough here: the row with -1e30 must not leave a negative income, and the
    // other rows do not touch it.
    EXPECT_GE(player->m_Data.m_MapsData[0].m_SecCoinValue, 0.0f);
    EXPECT_EQ(Read(File("data.json.corrupt.1")), GetParam().text) << "byte for byte as it was read";
    EXPECT_EQ(Read(SavePath()), GetParam().text) << "the file itself waits for the next save";
    EXPECT_TRUE(log.Contains(GetParam().member));
    EXPECT_TRUE(log.Contains("kept as " + File("data.json.corrupt.1").string()));
}

INSTANTIATE_TEST_SUITE_P(Members, PlayerDataRepairTest, testing::ValuesIn(kRepairs),
                         [](const auto& info) { return std::string(info.param.name); });

// Seven bad loads leave copies 3 to 7. The numbers go on rising instead of being used again, so
// the highest number is the newest file and the two oldest are the ones dropped.
TEST_F(PlayerDataSafetyTest, EveryBadFileIsKeptUpToTheNewestFive) {
    for (int load = 1; load <= 7; ++load) {
        // The load number is part of the text, so the last check can tell which file ended up in
        // which copy.
        Write(SavePath(), "{bad save " + std::to_string(load));
        player->LoadData();
    }
    for (int kept = 1; kept <= 7; ++kept) {
        EXPECT_EQ(std::filesystem::exists(File("data.json.corrupt." + std::to_string(kept))), kept > 2) << kept;
    }
    EXPECT_EQ(Read(File("data.json.corrupt.7")), "{bad save 7");
}

// With the rename failing, the bad file cannot be set aside. The game then plays on with new-game
// data in memory, and saving has to stay off so that the file is not replaced.
TEST_F(PlayerDataSafetyTest, AFileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
    Write(SavePath(), "{half a save");
    {
        // The fault ends with this block, before SaveData. The disk works by then, so the file
        // stays as it is because PlayerData declines to write, not because the write fails.
        TestSupport::FaultyFileSystem disk;
        disk.Fail(Call::Rename, EIO);
        player->LoadData();
    }
    player->SaveData();

    EXPECT_EQ(Read(SavePath()), "{half a save");
    EXPECT_TRUE(log.Contains("saves nothing over it"));
    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
}

// Repeats one save with the kill one file call later each time, until the save gets through
// without being killed. After each round a new PlayerData must find 100, the old balance, or 200,
// the new one.
TEST_F(PlayerDataSafetyTest, AKillAtAnyStepOfASaveLeavesTheLastGoodSaveOrTheNewOne) {
    bool completed = false;
    for (int step = 0; !completed; ++step) {
        // Ends the test if no save ever completes, which would otherwise loop without end.
        ASSERT_LT(step, 100);
        player->m_Data.m_Currencies.m_Coin.m_Value = 100;
        // Two saves put 100 into both the data file and its backup, so 200 can come only from the
        // save that is about to be interrupted.
        player->SaveData();
        player->SaveData();  // a backup exists, as in play
        player->m_Data.m_Currencies.m_Coin.m_Value = 200;
        {
            TestSupport::FaultyFileSystem disk;
            disk.KillBefore(step);
            try {
                player->SaveData();
                // Skipped when Killed is thrown, so the loop goes on with the next step. A save
                // that returns but reports a failure does not end the loop either.
                completed = !player->LastSaveFailed();
            } catch (const TestSupport::FaultyFileSystem::Killed&) {
            }
        }
        // A new object knows nothing of the balance in memory, so what it loads comes from the
        // disk. It is made after the block, when the kill no longer applies.
        PlayerData& next = NextRun();
        next.LoadData();
        EXPECT_THAT(next.m_Data.m_Currencies.m_Coin.m_Value, AnyOf(100, 200)) << "killed before call " << step;
    }
}

TEST_F(PlayerDataSafetyTest, InTheBackgroundTheSaveIsHandedOverAndItsFailureReportedAtTheFlush) {
    SKIP_IN_THE_BROWSER("a page saves at once, without a writer thread");
    Platform::Application::SetSavesInBackground(true);
    player->IncreaseCoin(42);
    player->SaveData();
    // The save may still be with the writer until the flush returns, so neither the file nor
    // LastSaveFailed can be relied on before it.
    player->FlushSaves();
    EXPECT_EQ(Money(Read(SavePath())), 42);
    EXPECT_FALSE(player->LastSaveFailed());

    log.Clear();
    {
        TestSupport::FaultyFileSystem disk;
        disk.Fail(Call::Sync, EIO);
        // The balance in memory becomes 43 while the file must stay at 42, which tells the failed
        // save from the good one.
        player->IncreaseCoin(1);
        player->SaveData();
        EXPECT_EQ(player->SavesThisRun(), 2) << "counted where the save is asked for";
        player->FlushSaves();
    }
    EXPECT_TRUE(player->LastSaveFailed());
    EXPECT_THAT(player->LastSaveError(), testing::HasSubstr(std::strerror(EIO)));
    EXPECT_EQ(log.CountOf("Player Data Can't Save"), 1);
    EXPECT_EQ(Money(Read(SavePath())), 42) << "the last good save is untouched";
}

// A balancing run's saves are no player's progress: the first shows on disk that the run plays,
// the later ones wait for the flush at the end, which writes the record as it then stands.
TEST_F(PlayerDataSafetyTest, AThrowawaySaveAfterTheFirstWaitsForTheFlush) {
    SKIP_IN_THE_BROWSER("a page saves at once, without a writer thread");
    Platform::Application::SetSavesInBackground(true);
    Platform::Application::SetFlushesSaves(false);
    player->IncreaseCoin(42);
    player->SaveData();
    // Brings the first save to the disk, so that the 42 read below is settled before the later
    // saves are asked for.
    player->FlushSaves();
    EXPECT_EQ(Money(Read(SavePath())), 42);

    player->IncreaseCoin(8);
    player->SaveData();
    EXPECT_EQ(player->SavesThisRun(), 2);
    player->IncreaseCoin(50);
    player->SaveData();
    EXPECT_EQ(Money(Read(SavePath())), 42) << "nothing is written between the first save and the flush";
    player->FlushSaves();
    // 42, 8 and 50 make 100: the flush writes the balance as it stands now, not the 50 it was at
    // the second save.
    EXPECT_EQ(Money(Read(SavePath())), 100);
    EXPECT_FALSE(player->LastSaveFailed());
    Platform::Application::SetFlushesSaves(true);
}

// Asking for record 3 of a list of two grows it to four, so index 2 is filled as well. Asking for
// a record that exists returns that very element and not a copy, so changes through it reach the
// save.
TEST_F(PlayerDataSafetyTest, AMapWithoutARecordGetsANewOne) {
    player->m_Data.m_MapsData.resize(2);
    player->m_Data.m_MapsData[1].m_MaxCoins = 40;

    // Refers into the list itself, so it must be taken again after anything that resizes the list.
    Korvel::Data::Local::MapData& record = player->MapRecord(3);

    EXPECT_EQ(player->m_Data.m_MapsData.size(), 4U);
    EXPECT_EQ(record.m_CoinListWithCount, Korvel::Data::Local::MapData{}.m_CoinListWithCount);
    EXPECT_EQ(player->m_Data.m_MapsData[1].m_MaxCoins, 40) << "the maps already recorded stay";
    EXPECT_EQ(&player->MapRecord(1), &player->m_Data.m_MapsData[1]);
}

// A run saves every two seconds: the first save is said in full, later ones only as a count every
// few minutes and at the end; a save that fails is said every time.
TEST_F(PlayerDataSafetyTest, RoutineSavesAreCountedAndEveryFailureIsLogged) {
    Platform::Application::SetFlushesSaves(false);  // hundreds of saves, none of them needs the disk's word
    // One more than two full counting periods. Were the period 100, there would be 201 saves: the
    // first in full, counts at 100 and 200, and one save left over for ReportSaveCount to include.
    const int saves = 2 * PlayerData::kSavesPerCountLine + 1;
    for (int i = 0; i < saves; ++i) {
        player->SaveData();
    }
    // Has to be on again before the block below, whose fault is in the Sync call.
    Platform::Application::SetFlushesSaves(true);
    EXPECT_EQ(player->SavesThisRun(), saves);
    EXPECT_EQ(log.CountOf(" Player Data Saved "), 1);
    EXPECT_TRUE(log.Contains("[PlayerData]  Player Data Saved " + SavePath().string())) << "the first, in full";
    EXPECT_EQ(log.CountOf(" Player Data Saves: "), 2);
    EXPECT_TRUE(log.Contains(" Player Data Saves: " + std::to_string(2 * PlayerData::kSavesPerCountLine) +
                             " in this run, to " + SavePath().string()));
    player->ReportSaveCount();
    EXPECT_TRUE(log.Contains(" Player Data Saves: " + std::to_string(saves) + " in this run"));

    log.Clear();
    {
        TestSupport::FaultyFileSystem disk;
        disk.Fail(Call::Sync, EIO);
        for (int i = 0; i < 3; ++i) {
            player->SaveData();
        }
    }
    EXPECT_EQ(log.CountOf("Player Data Can't Save"), 3);
    EXPECT_EQ(player->SavesThisRun(), saves) << "a failed save is none";
}
