/*
 * Plays short scripts through Script::Parse and ScriptRunner against a canvas with one shown and
 * one hidden button, and compares the outcome, the error text and the engine's frame count with a
 * table. A table row is one parameterized test with its own fixture, so clicks and frames do not
 * carry over between rows. The second half runs no script: it parses an expectation, prints it
 * with Text() and parses the print again, to show that its number survives the trip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Script.h"
#include "app/ScriptExpectation.h"
#include "app/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/UiTestTree.h"

namespace {

using ::testing::HasSubstr;

// A script that checks the game: an expectation that does not hold, or a press that misses in a
// strict run, fails the run at its line, and nothing after that line is played.
struct CheckCase {
    const char* name;
    const char* script;
    bool strict;        // as --strict gives it
    const char* error;  // empty: the run passes
    // Clicks and checks add no frames: in the first row a click and an expectation go before
    // "frames 2", and the total is 2.
    int frames;         // frames played in all
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

const CheckCase kCases[] = {
    {"AShownButtonIsShown", "click AddCoin\nexpect button AddCoin shown\nframes 2\n", false, "", 2},
    {"AHiddenButtonIsHidden", "expect button Merge hidden\n", false, "", 0},
    {"AHiddenButtonIsNotShown", "frames 1\nexpect button Merge shown\nframes 5\n", false,
     "script line 2: expect button Merge shown: the button is hidden", 1},
    {"ATypoIsNeitherShownNorHidden", "expect button AddCion hidden\nframes 5\n", false,
     "script line 1: expect button AddCion hidden: no button named AddCion is loaded", 0},
    {"AStateWithoutAGameFails", "expect state Playing\nframes 5\n", false,
     "script line 1: expect state Playing: the state is none", 0},
    {"AQuantityWithoutASaveFails", "expect money >= 0\nframes 5\n", false, "expect money >= 0: the game has no money yet", 0},
    {"AMissedClickIsALogLineOnly", "click AddCion\nclick Merge\nframes 5\n", false, "", 5},
    {"StrictFromItsLineOn", "click Merge\nstrict\nclick AddCion\nframes 5\n", false,
     "script line 3: click AddCion: no button of that name is loaded (a strict script stops at a press that misses)", 0},
    {"StrictFromTheCommandLine", "click Merge\nframes 5\n", true, "script line 1: click Merge: the button is hidden", 0},
    {"AStrictTapNeedsAPlayArea", "tap\nframes 5\n", true, "script line 1: tap: no touch area is loaded", 0},
    {"AStrictClickThatLandsPasses", "click AddCoin\nclick AddCoin\nframes 5\n", true, "", 5},
};

class ScriptCheckTest : public UiTestTree::UiTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    // Merge stays loaded but inactive, which lets the table tell a hidden button from a name that
    // no button has.
    ScriptCheckTest() { MakeButton(canvas, "Merge", {540, 300}, {200, 100}, merges).GetGameObject().SetActive(false); }

    static constexpr float kFrameTime = 1.0f / 60.0f;

    // canvas and clicks come before addCoin, whose initializer uses them: members are initialized
    // in the order they are declared.
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    int merges = 0;
    Platform::Button& addCoin = MakeButton(canvas, "AddCoin", {540, 960}, {200, 100}, clicks);
    Platform::EventSystem events;
    Platform::SimulatedAdNetwork ads;
};

}  // namespace

TEST_P(ScriptCheckTest, AFailedCheckEndsTheRunAtItsLine) {
    const CheckCase& c = GetParam();
    const Script::Result parsed = Script::Parse(c.script, "play.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    std::string error;

    const bool passed = ScriptRunner(engine, events, ads, *parsed.script, kFrameTime, RunLimit(std::nullopt, std::nullopt), c.strict)
                            .Run(error);

    EXPECT_EQ(passed, std::string_view(c.error).empty()) << error;
    // A substring is enough, so a row may leave out the script line, as AQuantityWithoutASaveFails
    // does.
    EXPECT_THAT(error, HasSubstr(c.error));
    EXPECT_EQ(engine.GetClock().frameCount, c.frames) << "a failed check plays nothing after its line";
    // The run shuts the engine down whether it passed or failed.
    EXPECT_TRUE(engine.IsShutDown());
}

INSTANTIATE_TEST_SUITE_P(Checks, ScriptCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// An expectation as a run prints it reads back as the same expectation, to the same number.
const char* const kExpectations[] = {
    "money >= 46666666666.666664",  // the fuzz target's finding: it printed as 4.666666667e+10
    "rate > 0.1",
    "rate < 1e-300",
    "rate != 3.141592653589793",
    "money <= 123456789",
};

// Without a space rfind gives npos, and npos + 1 is 0, so the whole text is read. std::stod throws
// if no number starts there.
double LastNumber(const std::string& text) {
    return std::stod(text.substr(text.rfind(' ') + 1));
}

}  // namespace

TEST(ScriptExpectationTextTest, APrintedNumberReadsBackToTheSameNumber) {
    for (const std::string text : kExpectations) {
        SCOPED_TRACE(text);
        const std::optional<ScriptExpectation> expectation = ScriptExpectation::Parse(text);
        ASSERT_TRUE(expectation.has_value());
        const std::string printed = expectation->Text();
        // Values are compared, not spellings, and without tolerance: at ten digits
        // 46666666666.666664 would come back as 46666666670, more than 3 too high.
        EXPECT_EQ(LastNumber(printed), LastNumber(text)) << printed;
        const std::optional<ScriptExpectation> again = ScriptExpectation::Parse(printed);
        ASSERT_TRUE(again.has_value()) << printed;
        EXPECT_EQ(again->Text(), printed);
    }
}
