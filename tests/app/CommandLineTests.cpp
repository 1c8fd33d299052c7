/*
 * Feeds argument lists to CommandLine::Parse and checks the Result that comes back. Its outcome
 * decides what may be read next: the options after Run, the message after Error; Help and Version
 * end the parse early. Tests that look at several options therefore assert Run first. An option
 * that takes a number stays an empty optional when it is not given, so a caller can tell that from
 * a zero. Args holds string views, which do not own their text; the literals used here live as
 * long as the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string_view>;

TEST(CommandLineTests, NoArgumentsOpenTheWindowWithDefaults) {
    const CommandLine::Result result = CommandLine::Parse(Args{});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run);
    const LaunchOptions& options = result.options;
    EXPECT_EQ(options.mode, RunMode::Window);
    // Nothing is filled in by the parser here: each of these is an empty optional, which leaves
    // the choice of a default to the code that reads the options.
    EXPECT_FALSE(options.dataDir);
    EXPECT_FALSE(options.remoteConfig);
    EXPECT_FALSE(options.seconds);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.fps);
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.screenshot);
}

TEST(CommandLineTests, ReadsEveryOptionAndItsValue) {
    // The folder keeps its space because an argument is one value whatever it contains. The seed
    // is 2^32 - 1, the largest a 32-bit unsigned number can hold; one more is refused in the table
    // of bad arguments.
    const CommandLine::Result result =
        CommandLine::Parse(Args{"--headless", "--data-dir", "/tmp/save here", "--remote-config",
                                "remote.json", "--seconds", "2.5", "--frames", "120", "--fps",
                                "30", "--seed", "4294967295"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
    const LaunchOptions& options = result.options;
    EXPECT_EQ(options.mode, RunMode::Headless);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/save here"));
    EXPECT_EQ(options.remoteConfig, std::filesystem::path("remote.json"));
    // Comparing an optional with a plain value is false when the optional is empty, so these lines
    // also prove that the option was read.
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.fps, 30.0f);
    EXPECT_EQ(options.seed, 4294967295u);
}

TEST(CommandLineTests, OffscreenAndSeedZero) {
    // Zero is a valid seed and must come back as an optional holding 0, not as the empty one.
    // Putting --offscreen last shows that a mode may follow other options.
    const CommandLine::Result result = CommandLine::Parse(Args{"--seed", "0", "--offscreen"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
    EXPECT_EQ(result.options.mode, RunMode::Offscreen);
    EXPECT_EQ(result.options.seed, 0u);
}

TEST(CommandLineTests, AScreenshotIsTakenOfRunsThatDraw) {
    // Window mode and offscreen mode both draw, so both accept a screenshot; a headless run is
    // refused one further down.
    for (const Args& args : {Args{"--screenshot", "shot.png"}, Args{"--offscreen", "--screenshot", "shot.png"}}) {
        const CommandLine::Result result = CommandLine::Parse(args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
        EXPECT_EQ(result.options.screenshot, std::filesystem::path("shot.png"));
    }
}

TEST(CommandLineTests, ALayoutReportIsKeptOfRunsThatDraw) {
    for (const Args& args : {Args{"--layout", "layout.json"}, Args{"--offscreen", "--layout", "layout.json"}}) {
        const CommandLine::Result result = CommandLine::Parse(args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
        EXPECT_EQ(result.options.layout, std::filesystem::path("layout.json"));
    }
}

TEST(CommandLineTests, AScriptRunsHeadlessUnlessItIsToBeDrawnAndHeardOffscreen) {
    struct Case {
        Args args;
        RunMode mode;
    };
    // A script alone means Headless, even with no mode given. The last two rows swap the order:
    // --offscreen wins whether it comes before or after --script, so the implied mode must not
    // replace an explicit one.
    const Case cases[] = {
        {{"--script", "play.txt"}, RunMode::Headless},
        {{"--headless", "--script", "play.txt"}, RunMode::Headless},
        {{"--offscreen", "--script", "play.txt"}, RunMode::Offscreen},
        {{"--script", "play.txt", "--offscreen"}, RunMode::Offscreen},
    };
    for (const Case& c : cases) {
        const CommandLine::Result result = CommandLine::Parse(c.args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
        EXPECT_EQ(result.options.mode, c.mode) << c.args.size();
        EXPECT_EQ(result.options.script, std::filesystem::path("play.txt"));
    }
}

TEST(CommandLineTests, AcceptsNumbersInTheirUsualSpellings) {
    struct Case {
        Args args;
        double seconds;
        float fps;
    };
    // Whole, decimal, exponent and bare-fraction spellings are accepted: 1e3 reads as 1000 and .25
    // as 0.25. The last two rows also use 1 and 1000 frames per second, the two ends of the range,
    // both of which count as inside it.
    const std::vector<Case> cases{
        {{"--seconds", "3", "--fps", "60"}, 3.0, 60.0f},
        {{"--seconds", "0.5", "--fps", "59.94"}, 0.5, 59.94f},
        {{"--seconds", "1e3", "--fps", "1e2"}, 1000.0, 100.0f},
        {{"--seconds", ".25", "--fps", "1"}, 0.25, 1.0f},
        {{"--seconds", "86400", "--fps", "1000"}, 86400.0, 1000.0f},
    };
    for (const Case& c : cases) {
        const CommandLine::Result result = CommandLine::Parse(c.args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
        EXPECT_EQ(result.options.seconds, c.seconds);
        // 59.94 has no exact binary form, so this exact comparison holds only if the text is
        // rounded to the same float as the literal 59.94f.
        EXPECT_EQ(result.options.fps, c.fps);
    }
}

TEST(CommandLineTests, TheWindowSizeIsWidthByHeight) {
    struct Case {
        Args args;
        glm::ivec2 size;
    };
    // The sides are 64 to 8192 pixels with both ends allowed, which the last row uses at once. The
    // size applies to offscreen runs too.
    const std::vector<Case> cases{
        {{"--window", "540x960"}, {540, 960}},
        {{"--offscreen", "--window", "1080x2400"}, {1080, 2400}},
        {{"--window", "64x8192"}, {64, 8192}},
    };
    for (const Case& c : cases) {
        const CommandLine::Result result = CommandLine::Parse(c.args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
        EXPECT_EQ(result.options.window, c.size);
    }
    EXPECT_FALSE(CommandLine::Parse(Args{}).options.window) << "the default size is the launcher's";
}

TEST(CommandLineTests, HelpWinsOverTheOptionsAfterIt) {
    EXPECT_EQ(CommandLine::Parse(Args{"--help"}).outcome, CommandLine::Outcome::Help);
    // Reading stops at --help, so the unknown --bogus behind it is not reported as an error.
    EXPECT_EQ(CommandLine::Parse(Args{"--frames", "3", "--help", "--bogus"}).outcome,
              CommandLine::Outcome::Help);
}

TEST(CommandLineTests, TheShortHelpAndTheVersionAnswerAtOnce) {
    struct Case {
        Args args;
        CommandLine::Outcome outcome;
    };
    // The last row ends in a --frames with no value, which alone would be an error; --version
    // comes first and settles the outcome before it is reached.
    const Case cases[] = {
        {{"-h"}, CommandLine::Outcome::Help},
        {{"--headless", "-h", "--bogus"}, CommandLine::Outcome::Help},
        {{"--version"}, CommandLine::Outcome::Version},
        {{"--frames", "3", "--version", "--frames"}, CommandLine::Outcome::Version},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine::Parse(c.args).outcome, c.outcome) << c.args.front();
    }
    EXPECT_TRUE(CommandLine::Version().starts_with("spiralmint ")) << CommandLine::Version();
    EXPECT_TRUE(CommandLine::Version().ends_with("\n"));
}

TEST(CommandLineTests, StrictGoesWithAScript) {
    const CommandLine::Result result = CommandLine::Parse(Args{"--script", "play.txt", "--strict"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
    EXPECT_TRUE(result.options.strict);
    EXPECT_FALSE(CommandLine::Parse(Args{"--script", "play.txt"}).options.strict);
}

// A number must be the whole argument: a leading space, a plus sign on a seed, a trailing letter
// or a hexadecimal form is refused rather than read in part. A value that starts like an option is
// refused for files and folders, so in --data-dir --headless the forgotten folder is reported
// instead of a folder named --headless being used.
TEST(CommandLineTests, RejectsBadArgumentsWithAMessageNamingTheFix) {
    struct Case {
        Args args;
        std::string_view fragment;
    };
    // Several rows sit at the edge of a number type. 1e400 is too large for a double, whose limit
    // is near 1.8e308, and 1e39 is too large for a float, whose limit is near 3.4e38; 4294967296
    // is 2^32, one past the largest seed. The long row of nines for --frames exceeds even 64 bits.
    // nan needs its own row because ordering comparisons with it are false, so a test such as
    // value <= 0 would let it through.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'; see --help"},
        {{"seconds"}, "unknown option 'seconds'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--strict"}, "--strict is about a script's clicks; give it with --script FILE"},
        {{"--autoplay", "--strict"}, "give it with --script FILE"},
        {{"--frames=10"}, "write the value after a space: --frames 10"},
        {{"--headless", "--offscreen"}, "--headless and --offscreen cannot be used together"},
        {{"--script", "play.txt", "--offscreen", "--screenshot", "a.png"}, "--screenshot is not taken with --script"},
        {{"--offscreen", "--script", "play.txt", "--layout", "a.json"}, "--layout is not taken with --script"},
        {{"--script"}, "--script expects a file after it"},
        {{"--frames", "10", "--frames", "20"}, "--frames is given twice"},
        {{"--frames", "abc"}, "--frames expects a positive whole number, got 'abc'; see --help"},
        {{"--frames", "0"}, "--frames expects a positive whole number, got '0'"},
        {{"--frames", "-3"}, "--frames expects a positive whole number, got '-3'"},
        {{"--frames", "12abc"}, "--frames expects a positive whole number, got '12abc'"},
        {{"--frames", "1.5"}, "--frames expects a positive whole number, got '1.5'"},
        {{"--frames", ""}, "--frames expects a positive whole number, got ''"},
        {{"--frames", " 12"}, "--frames expects a positive whole number, got ' 12'"},
        {{"--frames", "99999999999999999999"}, "--frames expects a positive whole number"},
        {{"--frames"}, "--frames expects a positive whole number after it"},
        {{"--seconds", "1e400"}, "--seconds expects a positive number of seconds, got '1e400'"},
        {{"--seconds", "nan"}, "--seconds expects a positive number of seconds, got 'nan'"},
        {{"--seconds", "inf"}, "--seconds expects a positive number of seconds, got 'inf'"},
        {{"--seconds", "-3"}, "--seconds expects a positive number of seconds, got '-3'"},
        {{"--seconds", "0"}, "--seconds expects a positive number of seconds, got '0'"},
        {{"--seconds", "0x10"}, "--seconds expects a positive number of seconds, got '0x10'"},
        {{"--seconds", "2s"}, "--seconds expects a positive number of seconds, got '2s'"},
        {{"--seconds"}, "--seconds expects a positive number of seconds after it"},
        {{"--fps", "1e39"}, "--fps expects a number of frames per second from 1 to 1000, got '1e39'"},
        {{"--fps", "1e-39"}, "--fps expects a number of frames per second from 1 to 1000"},
        {{"--fps", "-60"}, "--fps expects a number of frames per second from 1 to 1000, got '-60'"},
        {{"--fps", "nan"}, "--fps expects a number of frames per second from 1 to 1000, got 'nan'"},
        // So fine a step that game time barely moves: a run of one second would never end.
        {{"--fps", "3.4e38"}, "--fps expects a number of frames per second from 1 to 1000, got '3.4e38'"},
        {{"--fps", "1e9"}, "--fps expects a number of frames per second from 1 to 1000, got '1e9'"},
        {{"--fps", "1000.5"}, "got '1000.5'"},
        {{"--fps", "0.5"}, "got '0.5'"},
        {{"--fps", "0"}, "got '0'"},
        {{"--window", "1080"}, "--window expects a size such as 1080x2400, each side 64 to 8192 pixels, got '1080'"},
        {{"--window", "1080x"}, "got '1080x'"},
        {{"--window", "x2400"}, "got 'x2400'"},
        {{"--window", "0x960"}, "got '0x960'"},
        {{"--window", "-540x960"}, "got '-540x960'"},
        {{"--window", "540x99999"}, "got '540x99999'"},
        {{"--window", "540X960"}, "got '540X960'"},
        {{"--window", "540x960x2"}, "got '540x960x2'"},
        {{"--window", " 540x960"}, "got ' 540x960'"},
        {{"--seed", "-1"}, "--seed expects a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295"},
        {{"--seed", "+5"}, "--seed expects a whole number from 0 to 4294967295, got '+5'"},
        {{"--seed", "x"}, "--seed expects a whole number from 0 to 4294967295, got 'x'"},
        {{"--data-dir", ""}, "--data-dir expects a folder, got ''"},
        {{"--data-dir", "--headless"}, "--data-dir expects a folder, got '--headless'"},
        {{"--data-dir"}, "--data-dir expects a folder after it"},
        {{"--remote-config", ""}, "--remote-config expects a file, got ''"},
        {{"--remote-config"}, "--remote-config expects a file after it"},
        {{"--screenshot"}, "--screenshot expects a file after it"},
        {{"--screenshot", "--offscreen"}, "--screenshot expects a file, got '--offscreen'"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot needs a drawn frame"},
        {{"--screenshot", "shot.png", "--script", "play.txt"}, "a headless run (--headless, --script) draws none"},
        {{"--layout"}, "--layout expects a file after it"},
        {{"--layout", "--offscreen"}, "--layout expects a file, got '--offscreen'"},
        {{"--headless", "--layout", "layout.json"}, "--layout reports a drawn screen"},
        {{"--autoplay", "--layout", "layout.json"}, "a headless run (--headless, --script, --autoplay) draws none"},
        {{"--frames", "1\n\x1b[2J"}, "got '1??[2J'"},
        {{"--profile", "engaged"}, "--profile is about the balancing bot's run; give it with --autoplay"},
        {{"--timeline", "t.csv"}, "--timeline is about the balancing bot's run"},
        {{"--tune", "Parameters.m_MapMultiply=8"}, "--tune is about the balancing bot's run"},
        {{"--autoplay", "--every", "10"}, "--every sets the time between the rows of --timeline FILE"},
        {{"--autoplay", "--timeline", "t.csv", "--every", "0"}, "--every expects a positive number of seconds, got '0'"},
        {{"--autoplay", "--timeline", "r.csv", "--purchases", "r.csv"}, "--timeline and --purchases name the same file"},
        {{"--autoplay", "--profile"}, "--profile expects bot, idle, engaged or a JSON file after it"},
        {{"--autoplay", "--profile", "bot", "--profile", "idle"}, "--profile is given twice"},
        {{"--autoplay", "--tune", "Parameters.m_MapMultiply"}, "--tune expects PATH=VALUE"},
        {{"--autoplay", "--tune", "m_MapMultiply=8"}, "--tune expects PATH=VALUE"},
        {{"--autoplay", "--tune", "Parameters.=8"}, "--tune expects PATH=VALUE"},
        {{"--autoplay", "--tune", "Parameters.m_MapCostValues[x]=8"}, "--tune expects PATH=VALUE"},
        {{"--autoplay", "--tune", "Parameters.m_MapCostValues[2=8"}, "--tune expects PATH=VALUE"},
    };
    // Rows with two options test how they depend on each other: --strict needs --script, --every
    // needs --timeline, and --timeline and --purchases need different files. A tune needs a key, a
    // dot and a member name before its equals sign, and an index must be digits inside a closed
    // bracket.
    for (const Case& c : cases) {
        const CommandLine::Result result = CommandLine::Parse(c.args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Error) << c.fragment;
        // Each error in the table opens with the program's name, so it can be told apart from
        // other output on a terminal.
        EXPECT_TRUE(result.message.starts_with("spiralmint: ")) << result.message;
        EXPECT_NE(result.message.find(c.fragment), std::string::npos)
            << "message: " << result.message << "\nexpected to contain: " << c.fragment;
        // A message stays on one line even when the argument held a line break: in the row that
        // quotes control characters, the newline and the escape character each become a question
        // mark, so printing the message cannot clear the terminal.
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
    }
}

// The balancing bot's options: a tune may be given again and again, each one kept in order.
TEST(CommandLineTests, TheBotTakesAProfileItsOutputsAndRepeatedTunes) {
    const CommandLine::Result result =
        CommandLine::Parse(Args{"--autoplay", "--profile", "idle", "--timeline", "t.csv", "--every", "5", "--purchases", "p.csv",
                                "--tune", "Parameters.m_MapMultiply=8", "--tune", "Parameters.m_MapCostValues[2]=150000"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
    EXPECT_EQ(result.options.profile, "idle");
    EXPECT_EQ(result.options.timeline, std::filesystem::path("t.csv"));
    EXPECT_EQ(result.options.purchases, std::filesystem::path("p.csv"));
    EXPECT_EQ(result.options.every, 5.0);
    ASSERT_EQ(result.options.tunes.size(), 2u);
    // Path is everything before the equals sign, index included, while Key is the part before the
    // first dot: Parameters.m_MapCostValues[2] has the key Parameters.
    EXPECT_EQ(result.options.tunes[0].Path(), "Parameters.m_MapMultiply");
    EXPECT_EQ(result.options.tunes[1].Path(), "Parameters.m_MapCostValues[2]");
    EXPECT_EQ(result.options.tunes[1].Key(), "Parameters");
}

TEST(CommandLineTests, UsageListsEveryOptionOnItsOwnLine) {
    const std::string usage = CommandLine::Usage();
    for (std::string_view option :
         {"--headless", "--offscreen", "--data-dir DIR", "--remote-config FILE", "--seconds S",
          "--frames N", "--window WIDTHxHEIGHT", "--fps F", "--seed N", "--script FILE", "--strict", "--screenshot FILE", "--layout FILE", "--version",
          "--help"}) {
        // The line break, the two spaces and the closing space pin the option to the start of its
        // own line, so a mention inside another option's description does not count.
        EXPECT_NE(usage.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
}

TEST(CommandLineTests, ParsesArgvWithoutTheProgramName) {
    // As in main, the first entry is the program name and the count of 4 includes it. Read as an
    // argument, it would fail like the bare word seconds does above, as an unknown option.
    const char* argv[] = {"spiralmint", "--headless", "--frames", "7"};
    const CommandLine::Result result = CommandLine::Parse(4, argv);
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.message;
    EXPECT_EQ(result.options.mode, RunMode::Headless);
    EXPECT_EQ(result.options.frames, 7);
}

}  // namespace
