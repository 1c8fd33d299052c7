/*
 * Checks PrestigeProgress, which keeps lifetime earnings, the number of start overs and a
 * multiplier in a file of its own beside the save. Earn changes the record in memory, Save writes
 * it at intervals, and Flush and StartOver write it at once. None of this reaches the file until
 * LoadProgress has run, and calling LoadProgress again serves the tests as the next start of the
 * game. A file that fails the checks is set aside whole and the progress starts from nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/PlayerDataFixture.h"
#include "data/PrestigeProgress.h"

using Korvel::Data::PrestigeProgress;
using Platform::LogType;

namespace {

// Its three values all differ from those of a first game, which are 0, 0 and 1, so a test can tell
// a loaded record from a fresh one.
constexpr const char* kGoodFile = R"({"m_LifetimeEarnings":5000000000.0,"m_Prestiges":2,"m_Multiplier":3.5})";

class PrestigeProgressTest : public DataTests::PlayerDataTest {
protected:
    // Uses the engine of the base fixture, which is built before this initializer runs. The assets
    // own the object; progress only points to it.
    PrestigeProgressTest()
        : progress(&static_cast<PrestigeProgress&>(
              engine.GetAssets().Add(std::make_unique<PrestigeProgress>(), Korvel::Core::kAssetFolder))) {}

    std::filesystem::path ProgressPath() const { return File("prestige.json"); }
    std::filesystem::path KeptPath() const { return File("prestige.json.corrupt.1"); }

    PrestigeProgress* progress;
};

// Loading alone must not create the file. The second LoadProgress reads back what Save wrote, so
// the 1200 at the end has been through the disk.
TEST_F(PrestigeProgressTest, AMissingFileIsAFirstGameQuietlyAndTheFirstSaveMakesIt) {
    progress->LoadProgress();

    EXPECT_EQ(progress->Progress().m_LifetimeEarnings, 0.0);
    EXPECT_EQ(progress->Progress().m_Prestiges, 0);
    EXPECT_EQ(progress->Multiplier(), 1.0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_FALSE(std::filesystem::exists(ProgressPath()));

    progress->Earn(1200);
    progress->Save();
    progress->LoadProgress();
    EXPECT_EQ(progress->Progress().m_LifetimeEarnings, 1200.0);
}

// 5e9 from the file and 1e9 earned make 6e9, while the -5 changes nothing. There is no call to
// Save here: StartOver alone has to bring the earnings, the third start over and the new
// multiplier to the file.
TEST_F(PrestigeProgressTest, EarningsAndAStartOverAreReadBackAtTheNextStartAndTheSaveIsUntouched) {
    Write(ProgressPath(), kGoodFile);
    player->SaveData();
    const std::string save = Read(SavePath());
    progress->LoadProgress();

    progress->Earn(1'000'000'000);
    progress->Earn(-5);  // spending is no earning
    progress->StartOver(4.25);
    progress->LoadProgress();

    EXPECT_EQ(progress->Progress().m_LifetimeEarnings, 6.0e9);
    EXPECT_EQ(progress->Progress().m_Prestiges, 3);
    EXPECT_EQ(progress->Multiplier(), 4.25);
    EXPECT_EQ(Read(SavePath()), save) << "the save's record is not touched";
}

// Each write is a flush to disk as dear as the save's own: the progress goes to the file at the
// run's first save, then every few saves, and at once where it must hold.
TEST_F(PrestigeProgressTest, TheFileIsWrittenEveryFewSavesAndAtOnceWhereItMustHold) {
    // Reads the file and not the object, as the point is when a write happens. The -1 stands for a
    // missing member, a value that no check here expects.
    const auto inFile = [&](const char* member) { return nlohmann::json::parse(Read(ProgressPath())).value(member, -1.0); };
    progress->LoadProgress();
    progress->Earn(100);
    progress->Save();
    EXPECT_EQ(inFile("m_LifetimeEarnings"), 100.0) << "the run's first save makes the file";

    constexpr int kPerWrite = PrestigeProgress::kSavesPerWrite;
    // Runs one time fewer than the interval, so the save after the loop is the one that writes. By
    // then the loop and that last Earn have added kPerWrite to the 100.
    for (int save = 1; save < kPerWrite; ++save) {
        progress->Earn(1);
        progress->Save();
    }
    EXPECT_EQ(inFile("m_LifetimeEarnings"), 100.0) << "not yet written";
    progress->Earn(1);
    progress->Save();
    EXPECT_EQ(inFile("m_LifetimeEarnings"), 100.0 + kPerWrite) << "a crash costs at most this many saves' earnings";

    progress->Earn(5);
    progress->Flush();
    EXPECT_EQ(inFile("m_LifetimeEarnings"), 105.0 + kPerWrite) << "going to the background and quitting write the rest";
    progress->Earn(5);
    progress->Save();
    // The 5 earned before the Save above must be in the file too, which makes 110 and kPerWrite:
    // StartOver writes the whole record, not just the multiplier.
    progress->StartOver(2.5);
    EXPECT_EQ(inFile("m_Multiplier"), 2.5) << "a start over is written at once";
    EXPECT_EQ(inFile("m_LifetimeEarnings"), 110.0 + kPerWrite);
}

// The offered 2.0 is below the 3.5 already held, so the multiplier stays, but the start over still
// counts and the number goes from 2 to 3.
TEST_F(PrestigeProgressTest, ALowerMultiplierNeverReplacesAHigherOne) {
    Write(ProgressPath(), kGoodFile);
    progress->LoadProgress();

    progress->StartOver(2.0);

    EXPECT_EQ(progress->Multiplier(), 3.5);
    EXPECT_EQ(progress->Progress().m_Prestiges, 3);
}

// Earn, Save and StartOver before the load must all leave the file alone, even StartOver, which
// otherwise writes at once. The load then replaces what they changed in memory.
TEST_F(PrestigeProgressTest, NothingIsWrittenBeforeTheFileIsRead) {
    Write(ProgressPath(), kGoodFile);

    progress->Earn(10);
    progress->Save();
    progress->StartOver(9.0);

    EXPECT_EQ(Read(ProgressPath()), kGoodFile);
    progress->LoadProgress();
    EXPECT_EQ(progress->Multiplier(), 3.5) << "the player's file wins over what came before it was read";
}

struct BadFileCase {
    const char* name;
    const char* text;
};

class PrestigeProgressBadFileTest : public PrestigeProgressTest, public ::testing::WithParamInterface<BadFileCase> {};

// One fault anywhere drops the whole record, even members that read well. Unlike an unread file, a
// refused one does not block saving: a new prestige.json is written while the copy stays as it
// was.
TEST_P(PrestigeProgressBadFileTest, IsKeptAsideWithOneWarningAndTheLongGameStartsFromNothing) {
    Write(ProgressPath(), GetParam().text);

    progress->LoadProgress();

    EXPECT_EQ(progress->Multiplier(), 1.0);
    EXPECT_EQ(progress->Progress().m_LifetimeEarnings, 0.0);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("prestige.json.corrupt.1"));
    EXPECT_EQ(Read(KeptPath()), GetParam().text) << "the player's file is kept, byte for byte";
    progress->Earn(7);
    progress->Save();
    EXPECT_EQ(Read(KeptPath()), GetParam().text) << "the next write does not reach the kept copy";
    EXPECT_TRUE(std::filesystem::exists(ProgressPath()));
}

// Covers texts that are no JSON object, a record with a member missing, a wrong type, and numbers
// of the right type outside their range. The multiplier must be at least one, as a lower one would
// make a start over a loss.
INSTANTIATE_TEST_SUITE_P(
    Files, PrestigeProgressBadFileTest,
    ::testing::Values(BadFileCase{"Empty", ""}, BadFileCase{"Truncated", R"({"m_LifetimeEarnings":5e9,"m_Pres)"},
                      BadFileCase{"NotAnObject", "[1,2]"},
                      BadFileCase{"AMemberMissing", R"({"m_LifetimeEarnings":5e9,"m_Prestiges":2})"},
                      BadFileCase{"AWrongType", R"({"m_LifetimeEarnings":"lots","m_Prestiges":2,"m_Multiplier":3.5})"},
                      BadFileCase{"NegativeEarnings", R"({"m_LifetimeEarnings":-1.0,"m_Prestiges":2,"m_Multiplier":3.5})"},
                      BadFileCase{"NegativeCount", R"({"m_LifetimeEarnings":5e9,"m_Prestiges":-1,"m_Multiplier":3.5})"},
                      BadFileCase{"MultiplierBelowOne", R"({"m_LifetimeEarnings":5e9,"m_Prestiges":2,"m_Multiplier":0.5})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parse needs no object and touches no file. It returns an empty optional for a refused text and
// names the member at fault in problem, which the warning and these checks depend on.
TEST_F(PrestigeProgressTest, ParseTakesOnlyAWholeRecordAGameCouldHaveWritten) {
    std::string problem;
    const auto good = PrestigeProgress::Parse(kGoodFile, problem);
    ASSERT_TRUE(good.has_value()) << problem;
    EXPECT_EQ(good->m_Prestiges, 2);

    EXPECT_FALSE(PrestigeProgress::Parse(R"({"m_LifetimeEarnings":5e9,"m_Prestiges":2,"m_Multiplier":0})", problem));
    EXPECT_NE(problem.find("m_Multiplier"), std::string::npos) << problem;
    EXPECT_FALSE(PrestigeProgress::Parse(R"({"m_Prestiges":2,"m_Multiplier":2})", problem));
    EXPECT_NE(problem.find("m_LifetimeEarnings"), std::string::npos) << problem;
}

}  // namespace
