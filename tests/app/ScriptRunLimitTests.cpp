/*
 * Plays short scripts under a frame or game-time limit and checks where the run stops and what it
 * leaves behind. Play parses the text, runs it to its end on the fixture's engine and event
 * system, and the tests then read the frame count, the log, the pointer and the ad network.
 * Reaching the limit is not a failure: Run still returns true and the engine is shut down, as
 * after a script that ends by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/RunLimit.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/UiTestTree.h"

namespace {

// A script under the command line's --frames and --seconds: the run ends at the limit, in the
// middle of a command if need be, and the commands after it are not played.
class ScriptRunLimitTest : public UiTestTree::UiTest {
protected:
    ScriptRunLimitTest() { ads.Init("app"); }

    void Play(const std::string& text, RunLimit limit) {
        const Script::Result parsed = Script::Parse(text, "play.txt");
        ASSERT_TRUE(parsed.script) << parsed.error;
        std::string error;
        EXPECT_TRUE(ScriptRunner(engine, events, ads, *parsed.script, kFrameTime, limit).Run(error)) << error;
        EXPECT_TRUE(engine.IsShutDown());
    }

    std::int64_t Frames() { return engine.GetClock().frameCount; }

    static constexpr float kFrameTime = 1.0f / 60.0f;

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Platform::TouchArea& area =
        MakeRect(canvas, "TouchArea", {540, 960}, {1080, 1920}).GetGameObject().AddComponent<Platform::TouchArea>();
    Platform::EventSystem events;
    Platform::SimulatedAdNetwork ads;
};

}  // namespace

TEST_F(ScriptRunLimitTest, FramesEndTheRunInTheMiddleOfACommandAndTheRestIsNotPlayed) {
    Play("frames 100\nframes 100\nad rewarded finish\n", RunLimit(150, std::nullopt));

    // The first command takes 100 frames, so the limit of 150 cuts the second one after 50 of its
    // 100.
    EXPECT_EQ(Frames(), 150);
    EXPECT_TRUE(log.Contains("script line 3: the run's --frames or --seconds limit is reached; the script stops here"));
    EXPECT_FALSE(ads.IsRewardedAvailable()) << "line 3 was not played";
}

TEST_F(ScriptRunLimitTest, SecondsOfGameTimeEndAWaitFarLongerThanThem) {
    Play("wait 86400\n", RunLimit(std::nullopt, 1.0));

    // One second at 1/60 s a frame is 60 frames.
    EXPECT_EQ(Frames(), 60);
    EXPECT_FALSE(log.Contains("limit is reached")) << "nothing was left to play";
}

TEST_F(ScriptRunLimitTest, ASwipeCutShortStillLiftsTheFinger) {
    Play("swipe 40\ntap\n", RunLimit(2, std::nullopt));

    EXPECT_EQ(Frames(), 2);
    EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(ScriptRunLimitTest, AScriptThatEndsFirstIsPlayedWhole) {
    Play("frames 10\nframes 5\n", RunLimit(1000, 100.0));

    EXPECT_EQ(Frames(), 15);
    EXPECT_FALSE(log.Contains("limit is reached"));
}
