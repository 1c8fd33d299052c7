/*
 * Runs the game on data folders put into a chosen state and then looks at what is left on disk:
 * the save, its backup, links, pipes and dumps. Play returns only when the game has ended, so the
 * file checks do not race with a running game. Where PrepareSave made the save, the game has
 * already run once, and the Play in the test body is a later start on an existing save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "e2e/ScriptedGameTest.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// What a run does to the player's save, seen as the player's folder holds it afterwards.
class SaveSafetyTests : public ScriptedGameTest {
protected:
    static constexpr std::int64_t kPlayersMoney = 25'951'605;

    void PlayersSave() {
        PrepareSave([](json& save) { save["m_Currencies"]["m_Coin"]["m_Value"] = kPlayersMoney; });
    }
    std::int64_t SavedMoney(const std::string& name = "data.json") const {
        return ReadJson(DataDir() / name)["m_Currencies"]["m_Coin"]["m_Value"].get<std::int64_t>();
    }
};

TEST_F(SaveSafetyTests, AScriptThatSavesOrEndsBeforeItsFirstFrameWritesNoNewGameOverTheSave) {
    PlayersSave();
    for (const char* script : {"save\nwait 1\n", "save\nquit\n", "quit\n"}) {
        SCOPED_TRACE(script);
        const GameRun run = Play(script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // At least, not equal: the game may earn while it plays, and each script starts from the
        // save the one before it left.
        EXPECT_GE(SavedMoney(), kPlayersMoney);
        EXPECT_GE(SavedMoney("data.json.bak"), kPlayersMoney) << "nor over the backup";
        const std::string log = run.out + run.err;
        const auto loaded = log.find("Player Data Loaded");
        const auto saved = log.find("Player Data Saved");
        EXPECT_TRUE(saved == std::string::npos || (loaded != std::string::npos && loaded < saved)) << log;
    }
}

TEST_F(SaveSafetyTests, ARunWhoseLastSaveFailedEndsWithAnErrorLineAndCodeOne) {
    PlayersSave();
    // Folders with files in them at every name a save may write its temp file to.
    for (const char* name : {"data.json.tmp", "data.json.tmp.1", "data.json.tmp.2", "data.json.tmp.3", "data.json.tmp.4",
                             "data.json.tmp.5", "data.json.tmp.6", "data.json.tmp.7", "data.json.tmp.8"}) {
        // A folder that holds a file can neither be deleted by a plain remove nor replaced by
        // renaming a file onto it, so the name stays taken.
        std::filesystem::create_directories(DataDir() / name);
        std::ofstream(DataDir() / name / "photo") << "the player's";
    }

    const GameRun run = Play("wait 3\n");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("the last save of this run did not reach the disk"));
    EXPECT_THAT(run.err, HasSubstr("taken by folders"));
    // Exactly equal here: whatever the three seconds earned must not have reached data.json, which
    // still holds the prepared amount.
    EXPECT_EQ(SavedMoney(), kPlayersMoney);
}

TEST_F(SaveSafetyTests, ALinkToNothingIsSetAsideAndTheRunSavesBesideIt) {
    std::filesystem::create_directories(DataDir());
    // The parent folder "unreachable" is not created, so the link dangles and a file cannot be
    // opened through it.
    const std::filesystem::path nowhere = m_Scratch.Path() / "unreachable" / "data.json";
    std::filesystem::create_symlink(nowhere, DataDir() / "data.json");

    const GameRun run = Play("wait 3\n");

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("is a link to"));
    // is_symlink looks at the link itself; exists would follow it and report false for a link that
    // points to nothing.
    EXPECT_TRUE(std::filesystem::is_symlink(DataDir() / "data.json.corrupt.1")) << "the link itself is kept";
    EXPECT_FALSE(std::filesystem::exists(m_Scratch.Path() / "unreachable")) << "nothing is made where it points";
    // Any amount will do for this new game. The point is that the file can be read: a missing or
    // broken save makes the lookup throw, which fails the test.
    EXPECT_GE(SavedMoney(), 0);
}

TEST_F(SaveSafetyTests, ADumpWritesOnlyARegularFileOrANewPath) {
    PlayersSave();
    const std::filesystem::path pipe = m_Scratch.Path() / "pipe";
    const std::filesystem::path target = m_Scratch.Path() / "someone's file";
    const std::filesystem::path link = m_Scratch.Path() / "link";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::ofstream(target) << "kept";
    std::filesystem::create_symlink(target, link);

    // Opening a pipe for writing normally waits for a reader, and writing through the link would
    // change the file behind it. Both dumps have to be refused with an error that names the
    // script's second line.
    for (const auto& refused : {pipe, link}) {
        const GameRun run = Play("frames 2\ndump " + refused.string() + "\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("script line 2: dump"));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::string text;
    std::getline(std::ifstream(target), text);
    EXPECT_EQ(text, "kept");

    // The same path twice covers both permitted cases: the first dump creates the file, the second
    // finds a regular file there.
    const GameRun run = Play("frames 2\ndump " + Dump().string() + "\ndump " + Dump().string() + "\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ReadJson(Dump()).is_object());
}

TEST_F(SaveSafetyTests, CoinsBoughtOnAMapTheSaveDoesNotListAreKept) {
    PrepareSave([](json& save) {
        save["m_Currencies"]["m_Coin"]["m_Value"] = 1'000'000;
        save["m_ActiveMapIndex"] = 2;
        save["m_LastMapIndex"] = 2;
        // Both indices stay at 2 while entry 2 is erased, so the save names a current map that it
        // has no data for.
        save["m_MapsData"].erase(2);
    });

    const GameRun bought = Play("wait 1\nclick AddCoin\nclick AddCoin\nwait 1\n");
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    const json save = ReadJson(DataDir() / "data.json");
    ASSERT_EQ(save["m_MapsData"].size(), 3U);
    EXPECT_EQ(save["m_MapsData"][2]["m_CoinListWithCount"][0], 3) << "the map's first coin and the two bought";

    // A second start shows that the count also survives loading. The dump reports the live state,
    // under other key names than the save file uses.
    const GameRun next = Play("wait 1\ndump " + Dump().string() + "\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(ReadJson(Dump())["maps"][2]["coinCounts"][0], 3);
}

}  // namespace
