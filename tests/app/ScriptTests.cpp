/*
 * Feeds script texts to Script::Parse and looks at what comes back: a list of commands with their
 * values and source lines, or no script and an error that names the line and the form it should
 * have. No command is played here, so no engine is needed. The tests assert that a script is
 * present before they read its commands, since a refused text leaves nothing to read. The last
 * test goes through Script::Load for the case of a file that cannot be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

using ::testing::HasSubstr;
using Kind = ScriptCommand::Kind;

TEST(ScriptTests, ReadsEveryCommandWithItsLine) {
    const Script::Result parsed = Script::Parse(
        "# a new game\n"
        "wait 2.5\n"
        "\n"
        "frames 30\r\n"
        "  click AddCoin  \n"
        "save\n"
        "dump out/state.json\n"
        "ad rewarded skip\n"
        "screenshot out/card.png\n"
        "quit\n",
        "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    // A reference into parsed, which has to live as long as commands is used.
    const auto& commands = parsed.script->Commands();
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 2.5);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].frames, 30);
    EXPECT_EQ(commands[2].kind, Kind::Click);
    EXPECT_EQ(commands[2].argument, "AddCoin");
    EXPECT_EQ(commands[2].line, 5);
    EXPECT_EQ(commands[3].kind, Kind::Save);
    EXPECT_EQ(commands[4].argument, "out/state.json");
    EXPECT_EQ(commands[5].kind, Kind::Ad);
    // An ad line carries two words: which ad goes to argument, how it ends goes to setting.
    EXPECT_EQ(commands[5].argument, "rewarded");
    EXPECT_EQ(commands[5].setting, "skip");
    EXPECT_EQ(commands[6].kind, Kind::Screenshot);
    EXPECT_EQ(commands[6].argument, "out/card.png");
    EXPECT_EQ(commands[7].kind, Kind::Quit);
}

TEST(ScriptTests, AMalformedLineIsRefusedWithItsNumber) {
    struct Case {
        // A std::string, because one case has a NUL byte inside its text, where a plain char
        // pointer would end. That case passes its length: 13 characters of "expect state " and the
        // NUL make 14.
        std::string text;
        const char* fragment;
    };
    const Case cases[] = {
        {"jump 3", "play.txt line 1: unknown command 'jump'"},
        {"wait\n", "line 1: 'wait' does not fit; write wait SECONDS"},
        {"frames 10\nwait -1", "line 2: 'wait -1' does not fit"},
        {"wait nan", "does not fit"},
        {"wait 1e999", "does not fit"},
        {"wait inf", "does not fit"},
        {"frames 2.5", "write frames N"},
        {"frames 12abc", "does not fit"},
        {"save now", "write save"},
        {"click", "write click NAME"},
        {"dump", "write dump FILE"},
        {"screenshot", "write screenshot FILE"},
        {"ad rewarded maybe", "write ad rewarded finish|skip|fail|unavailable"},
        {"ad interstitial finish", "does not fit"},
        {"ad banner ready", "does not fit"},
        {"ad", "does not fit"},
        {"tap now", "write tap"},
        {"swipe", "write swipe DX"},
        {"swipe left", "does not fit"},
        {"swipe 40px", "does not fit"},
        {"swipe 10 20", "does not fit"},
        {"swipe nan", "does not fit"},
        {"swipe -inf", "does not fit"},
        {"swipe 1e39", "does not fit"},  // beyond a float: refused, not made infinite
        {"\x01\x02", "unknown command '?" "?'"},
        {"expect", "write expect QUANTITY OP NUMBER"},
        {"expect money", "does not fit"},
        {"expect money >= ", "does not fit"},
        {"expect money >> 3", "does not fit"},
        {"expect money = 3", "does not fit"},
        {"expect coins > 3", "does not fit"},
        {"expect money > lots", "does not fit"},
        {"expect money > nan", "does not fit"},
        {"expect money > 1e999", "does not fit"},
        {"expect money >= 1 2", "does not fit"},
        {"expect button AddCoin visible", "write expect QUANTITY OP NUMBER"},
        {"expect button AddCoin", "does not fit"},
        {"expect state", "does not fit"},
        {"expect state Playing now", "does not fit"},
        {"strict now", "write strict"},
        // Names are printed back to the terminal: control characters are refused, and the error
        // shows them as '?'.
        {std::string("expect state \0", 14), "line 1: 'expect state ?' does not fit"},
        {"expect state \033]0;title\007", "does not fit"},
        {"expect button \033[2J shown", "does not fit"},
        {"click Add\033[2JCoin", "line 1: 'click Add?[2JCoin' does not fit"},
    };
    for (const Case& c : cases) {
        const Script::Result parsed = Script::Parse(c.text, "play.txt");
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_THAT(parsed.error, HasSubstr(c.fragment)) << c.text;
    }
}

// A script always ends: one command plays at most a day of game.
TEST(ScriptTests, AWaitOrARunOfFramesIsAtMostADay) {
    // Both limits are themselves allowed, and they agree at 60 frames a second: 86400 s * 60 =
    // 5184000 frames.
    const Script::Result parsed = Script::Parse("wait 86400\nframes 5184000\n", "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    EXPECT_DOUBLE_EQ(parsed.script->Commands()[0].seconds, 86400.0);
    EXPECT_EQ(parsed.script->Commands()[1].frames, 5'184'000);

    // The values just past the limits, 86400.5 and 5184001, fix where the range ends. The largest
    // signed 64-bit number must be refused as well, not wrapped into a count that fits.
    const struct {
        const char* text;
        const char* fragment;
    } refused[] = {
        {"wait 1e12", "line 1: 'wait 1e12' does not fit; write wait SECONDS (a number of seconds from 0 to 86400)"},
        {"frames 1\nwait 86400.5", "line 2: 'wait 86400.5' does not fit"},
        {"frames 5184001", "line 1: 'frames 5184001' does not fit; write frames N (a whole number from 0 to 5184000)"},
        {"frames 9223372036854775807", "does not fit"},
    };
    for (const auto& c : refused) {
        const Script::Result bad = Script::Parse(c.text, "play.txt");
        EXPECT_FALSE(bad.script) << c.text;
        EXPECT_THAT(bad.error, HasSubstr(c.fragment)) << c.text;
    }
}

// The sign of a swipe is its direction and is kept. A swipe of 0 is accepted, while the bare word
// swipe is refused.
TEST(ScriptTests, ReadsTapsAndSwipesEitherWay) {
    const Script::Result parsed = Script::Parse("tap\nswipe 40\nswipe -12.5\nswipe 0\n", "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::Tap);
    EXPECT_EQ(commands[1].kind, Kind::Swipe);
    EXPECT_FLOAT_EQ(commands[1].pixels, 40.0f);
    EXPECT_EQ(commands[1].line, 2);
    EXPECT_FLOAT_EQ(commands[2].pixels, -12.5f);
    EXPECT_FLOAT_EQ(commands[3].pixels, 0.0f);
}

// Text() leaves out the word expect and puts single spaces between the parts, so "expect
// riding\t<  2.5" reads back as "riding < 2.5".
TEST(ScriptTests, ReadsExpectationsAndTheStrictLine) {
    const Script::Result parsed = Script::Parse(
        "expect money >= 12345678901\n"
        "expect  riding\t<  2.5\n"
        "expect button AddCoin shown\n"
        "expect button Merge hidden\n"
        "expect state Playing\n"
        "strict\n",
        "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->Commands();
    ASSERT_EQ(commands.size(), 6u);
    // A whole amount reads back with every digit, as the game compares it.
    const char* const texts[] = {"money >= 12345678901", "riding < 2.5", "button AddCoin shown", "button Merge hidden",
                                 "state Playing"};
    // Covers the five expectations; the sixth command is the strict line, checked after the loop.
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(commands[i].kind, Kind::Expect);
        // Stops the test before the next line reads through an expectation that is not there.
        ASSERT_TRUE(commands[i].expectation);
        EXPECT_EQ(commands[i].expectation->Text(), texts[i]);
    }
    EXPECT_EQ(commands[5].kind, Kind::Strict);
    EXPECT_EQ(commands[5].line, 6);
}

// A failed load is reported in the result, like a parse error, and names the path.
TEST(ScriptTests, AMissingFileIsAnError) {
    const Script::Result loaded = Script::Load("/nonexistent/play.txt");
    EXPECT_FALSE(loaded.script);
    EXPECT_THAT(loaded.error, HasSubstr("/nonexistent/play.txt"));
}

}  // namespace
