/*
 * Plays taps and swipes in a fresh game and judges them by its output: a touch that misses the
 * play area leaves a message with its script line, while the run still ends with code 0. One test
 * wants no such message; the other wants it for a tap made too early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A player's taps and swipes on the play field, played by a script in a fresh game.
class TouchScriptTests : public ::testing::Test {
protected:
    TouchScriptTests() : m_Game(m_Scratch.Path()) { m_Game.HideDisplay(); }

    GameRun Play(const std::string& script) {
        const std::filesystem::path file = m_Scratch.Path() / "play.txt";
        std::ofstream(file) << script;
        return m_Game.Run({"--script", file.string(), "--data-dir", (m_Scratch.Path() / "data").string()});
    }

    ScratchFolder m_Scratch;
    GameProcess m_Game;
};

}  // namespace

TEST_F(TouchScriptTests, TapsAndSwipesDuringPlayReachThePlayAreaAndTheRunEndsCleanly) {
    const GameRun run = Play("wait 1\ntap\nswipe 40\nswipe -25\ntap\nwait 1\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string output = run.out + run.err;
    // The fragment leaves out the line number, so a message from either tap in the script would
    // match.
    EXPECT_THAT(output, Not(HasSubstr(": tap: "))) << "every tap landed on the play area";
    EXPECT_THAT(output, Not(HasSubstr(": swipe: "))) << "every swipe landed on the play area";
}

TEST_F(TouchScriptTests, ATapBeforeThePlayAreaIsShownIsLoggedAndTheRunGoesOn) {
    const GameRun run = Play("tap\nwait 1\ntap\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out + run.err, HasSubstr("script line 1: tap: "));
    // The same command lands once a second has passed, so the first tap failed by its timing
    // alone.
    EXPECT_THAT(run.out + run.err, Not(HasSubstr("script line 3: tap: ")));
}
