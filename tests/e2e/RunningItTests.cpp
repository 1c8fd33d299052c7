#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "e2e/RunningGame.h"
#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class RunningItTests : public ScriptedGameTest {};

TEST_F(RunningItTests, VersionAndTheShortHelpPrintAndExitAtOnce) {
    const GameRun version = m_Game.Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, StartsWith("spiralmint "));
    const GameRun help = m_Game.Run({"-h"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--version"));
    EXPECT_THAT(help.out, HasSubstr("--strict"));
}

// The summary is what a balancing run asks for: it alone is on standard output.
TEST_F(RunningItTests, AutoplayPrintsOnlyItsSummaryOnStandardOutput) {
    // No script is passed here; the bot plays for 20 game seconds, and the summary repeats that
    // number.
    const GameRun run = m_Game.Run({"--autoplay", "--seconds", "20", "--data-dir", DataDir().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("autoplay summary after 20 s"));
    EXPECT_THAT(run.out, Not(HasSubstr("Player Data Saved")));
    EXPECT_THAT(run.err, HasSubstr("Player Data Saved")) << "the log is still there, on standard error";
}

// An endless balancing run stopped by Ctrl-C or SIGTERM saves, reports what it has and leaves no
// folder behind.
TEST_F(RunningItTests, ASignalEndsAnEndlessAutoplayWithItsSummaryAndNoFolderLeft) {
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        RunningGame game = m_Game.Start({"--autoplay"});
        // Once the bot's game has saved, it is playing; its log says where. The line comes as the
        // save is handed to the writer, so the file may follow a moment later.
        const std::optional<std::string> saved = game.WaitForLine("Player Data Saved ", std::chrono::seconds(30));
        ASSERT_TRUE(saved) << name;
        const std::filesystem::path scratch = std::filesystem::path(*saved).parent_path();
        for (int tries = 0; tries < 600 && !std::filesystem::exists(scratch / "data.json"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(std::filesystem::exists(scratch / "data.json")) << scratch;

        game.Signal(signal);
        const GameRun run = game.Wait();

        EXPECT_EQ(run.exitCode, 128 + signal) << name << "\n" << run.err;
        EXPECT_THAT(run.out, StartsWith(std::string("autoplay stopped by ") + name + "\nautoplay summary after "));
        EXPECT_FALSE(std::filesystem::exists(scratch)) << scratch;
    }
}

// A script that checks the game fails where the game is not as it expects.
TEST_F(RunningItTests, AnExpectationThatDoesNotHoldFailsTheRunWithItsLine) {
    const GameRun run = Play("wait 1\nexpect state Playing\nexpect button AddCoin shown\nexpect money >= 1000000\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("script line 4: expect money >= 1000000: money is "));
}

TEST_F(RunningItTests, StrictMakesAMissedClickFailTheRun) {
    // The name must match no button, so keep its spelling when editing this script.
    const std::string script = "wait 1\nclick AddCion\nwait 1\n";
    const GameRun lenient = Play(script);
    EXPECT_EQ(lenient.exitCode, 0) << lenient.err;
    // The same message goes to standard output in a lenient run and to standard error in a strict
    // one.
    EXPECT_THAT(lenient.out, HasSubstr("script line 2: click AddCion: no button of that name is loaded"));

    const GameRun strict = Play(script, {"--strict"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_THAT(strict.err, HasSubstr("script line 2: click AddCion: no button of that name is loaded"));
}

}  // namespace

// A machine without a sound card plays silent and says so in one line of the game's own, not in
// the lines of the sound libraries beneath it. Pointed at a card that is not there, the ALSA
// output fails as on such a machine.
TEST_F(RunningItTests, NoSoundCardIsOneLine) {
    m_Game.SetEnvironment("ALSOFT_DRIVERS", "alsa");
    m_Game.SetEnvironment("ALSA_CARD", "SpiralMintNoSuchCard");
    m_Game.SetEnvironment("ALSOFT_CONF", std::nullopt);
    m_Game.SetEnvironment("ALSOFT_LOGLEVEL", std::nullopt);
    const GameRun run = m_Game.Run({"--offscreen", "--frames", "5", "--data-dir", DataDir().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string all = run.out + run.err;
    EXPECT_THAT(all, Not(HasSubstr("ALSA lib"))) << all;
    EXPECT_THAT(all, Not(HasSubstr("AL lib"))) << all;
    EXPECT_EQ(Count(all, "no audio device"), 1) << all;
    EXPECT_THAT(run.err, HasSubstr("no audio device: the system offers no sound output; the game runs silent"));
}
