/*
 * Starts the game with command lines that end it before any play and checks how it reports back. A
 * help request must answer on stdout with code 0, and a mistaken command line must leave stdout
 * empty and explain itself on stderr with code 2. The runs work in scratch folders of their own,
 * so none depends on files left by another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;

TEST(CommandLineExitTests, HelpListsEveryOptionOnStdoutAndExitsZero) {
    ScratchFolder scratch;
    const GameRun run = GameProcess(scratch.Path()).Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Only the option names are looked for, so the help's wording and order can change freely. An
    // option added to the game is not covered until its name joins this list.
    for (const char* option : {"--headless", "--offscreen", "--data-dir", "--remote-config",
                               "--seconds", "--frames", "--fps", "--seed", "--screenshot", "--help"}) {
        EXPECT_THAT(run.out, HasSubstr(option));
    }
}

TEST(CommandLineExitTests, BadArgumentsExitTwoWithOneLineOnStderr) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--offscreen"}, "--headless and --offscreen cannot be used together"},
        {{"--headless", "--frames", "abc"}, "--frames expects a positive whole number, got 'abc'"},
        {{"--headless", "--seconds", "nan"}, "--seconds expects a positive number"},
        // A step so fine that game time barely moves: the second would never end.
        {{"--headless", "--seconds", "1", "--fps", "3.4e38"}, "--fps expects a number of frames per second from 1 to 1000"},
        {{"--headless", "--frames", "1", "--screenshot", "shot.png"}, "--screenshot needs a drawn frame"},
        {{"--headless", "--frames", "1", "--remote-config", "/nonexistent/tuning.json"},
         "--remote-config: no file at '/nonexistent/tuning.json'"},
    };
    for (const Case& c : cases) {
        ScratchFolder scratch;
        const GameRun run = GameProcess(scratch.Path()).Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.fragment;
        EXPECT_EQ(run.out, "") << c.fragment;
        EXPECT_THAT(run.err, HasSubstr(c.fragment));
        // The first line break must also be the last character, which means exactly one finished
        // line. On empty text both sides would be npos and agree, so it is the fragment check
        // above that catches a silent refusal.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
