/*
 * Checks what the game pays for time spent away, and that a save can be moved between folders. The
 * script command "away" shifts the game's clock, so no test has to wait for real hours. Most tests
 * first play half a minute to get a save with rates, then run again on the same data folder and
 * compare the logged payment with the rate worked out from that save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TimeAwayTests : public ScriptedGameTest {
protected:
    // Half a minute of play on a new game: the coins ride and the maps have rates.
    void PlayHalfAMinute() {
        const GameRun run = Play("wait 30\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    // The all-map rate the save holds: the shown map at half weight.
    double AllMapRate() const {
        // Reads the file, so a run must have saved before this is called.
        const nlohmann::json save = ReadJson(DataDir() / "data.json");
        const int shown = save.value("m_ActiveMapIndex", 0);
        double rate = 0.0;
        for (std::size_t map = 0; map < save["m_MapsData"].size(); ++map) {
            const double own = save["m_MapsData"][map].value("m_SecCoinValue", 0.0);
            // With rates of 10, 20 and 6 and map 0 shown, the sum is 5 + 20 + 6 = 31.
            rate += static_cast<int>(map) == shown ? own * 0.5 : own;
        }
        return rate;
    }

    static std::optional<std::int64_t> Paid(const GameRun& run) {
        // Captures the whole number after "paid"; the part before the comma is the time away in
        // words.
        static const std::regex kPaid(R"(\[TimeAway\] away [^,]*, paid (\d+))");
        std::smatch found;
        const std::string log = run.out + run.err;
        // None means that no payment was logged, which differs from a logged payment of 0.
        return std::regex_search(log, found, kPaid) ? std::optional(std::stoll(found[1])) : std::nullopt;
    }
};

TEST_F(TimeAwayTests, ARunAnHourAfterTheLastPaysHalfTheAllMapRateForTheHour) {
    PlayHalfAMinute();
    // Taken before the second run, which saves again and may change the rates.
    const double rate = AllMapRate();
    ASSERT_GT(rate, 0.0);

    const std::string dumped = (DataDir() / "greeted.json").string();
    // Here "away" is the first command, so the hour falls between the two runs and not within the
    // play.
    const GameRun run = Play("away 3600\nwait 1\ndump " + dumped + "\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(ReadJson(dumped)["feedback"]["sounds"].value("Cash", 0), 1) << "the welcome back is heard";
    const std::optional<std::int64_t> paid = Paid(run);
    ASSERT_TRUE(paid) << run.err;
    // The hour, and the real moments between the two runs.
    EXPECT_GE(static_cast<double>(*paid), 3600.0 * rate * 0.5 - 1.0);
    // The lower bound allows one coin for rounding, the upper one a minute of real time between
    // the runs. At a rate of 10 that is 17999 to 18300 coins.
    EXPECT_LE(static_cast<double>(*paid), 3660.0 * rate * 0.5);
    EXPECT_THAT(run.err + run.out, HasSubstr("away 1 h 00 min"));
}

TEST_F(TimeAwayTests, AClockSetBackBetweenTwoRunsPaysNothing) {
    PlayHalfAMinute();
    // The balance left by the first run, compared below with the one after the second.
    const std::int64_t before = ReadJson(DataDir() / "data.json")["m_Currencies"]["m_Coin"].value("m_Value", std::int64_t{0});

    // A negative number sets the clock back, here to an hour before the last run.
    const GameRun run = Play("away -3600\nwait 1\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(Paid(run)) << run.err;
    EXPECT_THAT(run.err + run.out, HasSubstr("the clock reads earlier"));
    // The second run still plays for a second and may earn a little, so the balance need not be
    // equal.
    EXPECT_LE(ReadJson(DataDir() / "data.json")["m_Currencies"]["m_Coin"].value("m_Value", std::int64_t{0}) - before, 100)
        << "no more than the moments of play";
}

TEST_F(TimeAwayTests, AReturnFromTheBackgroundPaysTheTimeSpentThere) {
    // One single run: the half hour comes after 30 seconds of play, so it is a pause within the
    // game and not a new start.
    const GameRun run = Play("wait 30\naway 1800\nwait 1\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Paid(run)) << run.err;
    EXPECT_THAT(run.err + run.out, HasSubstr("away 30 min"));
}

TEST_F(TimeAwayTests, ANewGameHasNoTimeAwayToPay) {
    // No run came before this one in the data folder, so there is no earlier time to count from.
    const GameRun run = Play("away 3600\nwait 1\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(Paid(run));
    // Both files are written even though nothing was paid.
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "last_seen.json"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "settings.json"));
}

TEST_F(TimeAwayTests, AMovedSaveArrivesWholeAndABrokenOneIsTurnedAway) {
    PlayHalfAMinute();
    const std::filesystem::path moved = m_Scratch.Path() / "moved.save";
    // A second data folder that holds no save yet, standing in for another machine.
    const std::filesystem::path other = m_Scratch.Path() / "other";
    ASSERT_EQ(m_Game.Run({"--export-save", moved.string(), "--data-dir", DataDir().string()}).exitCode, 0);

    const GameRun imported = m_Game.Run({"--import-save", moved.string(), "--data-dir", other.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // Compares the parsed JSON, so the order of keys and the spacing do not matter.
    EXPECT_EQ(ReadJson(other / "data.json"), ReadJson(DataDir() / "data.json"));

    // One extra byte at the end is enough to make the exported file invalid.
    std::ofstream(moved, std::ios::app) << "x";
    // This time the target is the folder that already holds the player's own save.
    const GameRun refused = m_Game.Run({"--import-save", moved.string(), "--data-dir", DataDir().string()});
    // A refused import has its own code, 2, apart from the 1 of a failed run.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.err, HasSubstr("is refused"));
    EXPECT_THAT(refused.err, Not(HasSubstr("installed")));
}

}  // namespace
