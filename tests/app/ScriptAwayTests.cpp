/*
 * Checks that a script's away line takes a number of seconds of either sign, and that bad values
 * are refused with the line and the expected form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/Script.h"

namespace {

using ::testing::HasSubstr;

TEST(ScriptAwayTests, ReadsATimeAwayEitherWay) {
    const Script::Result parsed = Script::Parse("away 3600\naway -3600\naway 0.5\n", "play.txt");

    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Away);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 3600.0);
    EXPECT_DOUBLE_EQ(commands[1].seconds, -3600.0);
    EXPECT_DOUBLE_EQ(commands[2].seconds, 0.5);
}

class ScriptAwayRefusalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptAwayRefusalTest, NamesTheLineAndTheForm) {
    const Script::Result parsed = Script::Parse(std::string("wait 1\n") + GetParam() + "\n", "play.txt");

    EXPECT_FALSE(parsed.script);
    EXPECT_THAT(parsed.error, HasSubstr("play.txt line 2"));
    EXPECT_THAT(parsed.error, HasSubstr("away SECONDS"));
}

// The cases cover a missing value, a word, numbers out of range in both directions, nan, a number
// too large for a double, and an extra word after a good value.
INSTANTIATE_TEST_SUITE_P(Lines, ScriptAwayRefusalTest,
                         ::testing::Values("away", "away soon", "away 31536001", "away -31536001", "away nan", "away 1e400",
                                           "away 60 s"));

}  // namespace
