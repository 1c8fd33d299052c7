/*
 * Checks what happens when the save cannot be read or cannot be written. For unreadable files, the
 * load moves data.json to a numbered corrupt file, then plays the backup or, without a usable one,
 * starts a new game. For failed writes, a faulty file system or an impossible folder makes
 * SaveData fail, and the tests check that the record in memory and the last good file remain. The
 * log is part of the contract: errors are counted and success must not be reported after a
 * failure.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "data/NewGameSave.h"
#include "data/PlayerDataFixture.h"
#include "platform/json/Json.h"
#include "support/FaultyFileSystem.h"

using DataTests::kNewGameSave;
using DataTests::PlayerDataTest;
using Platform::LogType;

// A save file that cannot be read is never lost, and a save that cannot be written never costs
// the game its data.
namespace {

struct Unreadable {
    const char* name;
    std::string text;
};
// Shows the case's name in test output, which also keeps the text of several megabytes out of it.
void PrintTo(const Unreadable& file, std::ostream* out) { *out << file.name; }

// Nested(2) gives "[[]]": well-formed JSON whose only difficulty is its depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// NotJson is cut off inside a member name, and OnlySpaces holds no value at all. NotAnObject,
// TooDeep and TooLarge are well-formed, so they are refused for their kind, their 200 levels of
// arrays or their size of over 5 MiB, not for their syntax.
const Unreadable kUnreadable[] = {
    {"NotJson", R"({"m_CurrentLevelIndex":4,"m_Curr)"},
    {"NotAnObject", "[1,2,3]"},
    {"TooDeep", R"({"m_MapsData":)" + Nested(200) + "}"},
    {"TooLarge", R"({"m_CurrentLevelIndex":1,"m_Pad":")" + std::string(5 * 1024 * 1024, 'x') + "\"}"},
    {"OnlySpaces", "   \n"},
};

class PlayerDataRecoveryTest : public DataTests::PlayerDataTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    // Numbers start at 1; a taken number is skipped, so the tests can ask for the second file as
    // well.
    std::string CorruptPath(int number = 1) const { return File("data.json.corrupt." + std::to_string(number)).string(); }
};

}  // namespace

TEST_P(PlayerDataRecoveryTest, AnUnreadableFileIsKeptAsideAndTheBackupIsPlayed) {
    // 3000000000 does not fit in 32 bits, so this also shows that money is read at full width. The
    // backup has only a few members and is still accepted.
    Write(File("data.json.bak"), R"({"m_CurrentLevelIndex":12,"m_Currencies":{"m_Coin":{"m_Value":3000000000}}})");
    // Occupies the first number, so the file set aside now has to become number 2.
    Write(CorruptPath(1), "an older unreadable save");
    Write(SavePath(), GetParam().text);

    player->LoadData();

    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, 12);
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 3'000'000'000);
    EXPECT_EQ(Read(CorruptPath(2)), GetParam().text);
    EXPECT_EQ(Read(CorruptPath(1)), "an older unreadable save") << "an older kept file stays";
    // The unreadable file is moved, not copied, so no data.json is left until the next save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(CorruptPath(2)));
    EXPECT_TRUE(log.Contains("[PlayerData]  Player Data Loaded " + File("data.json.bak").string()));

    player->SaveData();
    EXPECT_EQ(Platform::Json::Write(player->m_Data), Read(SavePath()));
    EXPECT_EQ(Read(File("data.json.bak")).find("3000000000") != std::string::npos, true)
        << "the good backup is still there after the next save";
}

TEST_P(PlayerDataRecoveryTest, WithoutAUsableBackupANewGameStartsWithAnError) {
    // The backup gets the same unreadable text, so neither file can be used.
    Write(File("data.json.bak"), GetParam().text);
    Write(SavePath(), GetParam().text);
    // Leaves a mark in memory: the comparison with the new game's text fails if the load keeps the
    // old record.
    player->m_Data.m_CurrentLevelIndex = 5;

    player->LoadData();

    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
    EXPECT_EQ(Read(CorruptPath()), GetParam().text);
    EXPECT_EQ(log.Count(LogType::Error), 2) << "one for the file, one for the new game";
    EXPECT_TRUE(log.Contains("New Data Created"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerDataRecoveryTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, NoBackupAtAllAlsoStartsANewGame) {
    Write(SavePath(), "{not json");

    player->LoadData();

    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
    EXPECT_EQ(Read(File("data.json.corrupt.1")), "{not json");
    EXPECT_TRUE(log.Contains("New Data Created"));
}

TEST_F(PlayerDataTest, AFailedWriteKeepsTheRecordAndTheNextSaveTriesAgain) {
    player->IncreaseCoin(10);
    player->SaveData();
    const std::string good = Read(SavePath());
    log.Clear();
    player->IncreaseCoin(5);
    {
        // The fault lasts only for this block; the save after it meets a working disk again.
        TestSupport::FaultyFileSystem disk;
        disk.Fail(TestSupport::FaultyFileSystem::Call::Write, ENOSPC);
        player->SaveData();
    }

    // The file still holds the 10 coins of the first save, while memory already has 10 + 5 = 15.
    EXPECT_EQ(Read(SavePath()), good) << "the last good save is untouched";
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 15);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Player Data Can't Save"));
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_FALSE(log.Contains("Player Data Saved")) << "no success is claimed";
    EXPECT_TRUE(player->LastSaveFailed());

    player->SaveData();

    // The failed attempt in between is not counted.
    EXPECT_EQ(player->SavesThisRun(), 2) << "the good save before and this one";
    EXPECT_EQ(log.Count(LogType::Error), 1) << "no new failure";
    EXPECT_FALSE(player->LastSaveFailed());
    // Clears the record in memory, so the 15 below can only come from the file.
    player->m_Data = {};
    player->LoadData();
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 15);
}

TEST_F(PlayerDataTest, AFolderThatCannotExistFailsEverySaveWithoutACrash) {
    Write(File("blocker"), "a file where the data folder should be");
    // A path below a regular file can never become a folder, so creating it fails whatever rights
    // the test runs with.
    Platform::Application::SetPersistentDataPath(File("blocker") / "data");

    player->SaveData();
    player->LoadData();

    EXPECT_GE(log.Count(LogType::Error), 2) << "the save fails, and the load cannot read the file";
    EXPECT_TRUE(log.Contains("Player Data Can't Save"));
    EXPECT_FALSE(log.Contains("Player Data Saved"));
    // With nothing readable, the load still leaves a complete new game in memory.
    EXPECT_EQ(Platform::Json::Write(player->m_Data), kNewGameSave);
}

TEST_F(PlayerDataTest, NoDataFolderMeansNoFileIsTouched) {
    // Only the application's path is cleared; the fixture's own folder member still names the
    // temporary folder, so its destructor can remove it.
    Platform::Application::SetPersistentDataPath({});
    // Counts every call to the file system instead of looking at the machine's own folders, where
    // a file of that name may well be.
    TestSupport::FaultyFileSystem disk;

    player->SaveData();
    player->LoadData();

    // Two calls, two errors: neither the save nor the load passes over the unset folder in
    // silence.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Contains("no data folder is set"));
    EXPECT_EQ(disk.Calls(), 0) << "no file was opened, read, written or looked at";
}
