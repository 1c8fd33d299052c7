/*
 * Plays tap and swipe commands against a full-screen touch area and checks the gestures that
 * arrive there. The fixture's listeners append each enter and over event to a list, so after Play
 * the lists hold the touches in the order in which they happened. A second fixture hides or covers
 * the area before the script runs, and checks that the touch is logged and skipped without ending
 * the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/ui/UiTestTree.h"

namespace {

using Platform::Gesture;

// The script commands "tap" and "swipe DX" played against a play area over the whole screen, as
// a player's finger would touch it.
class ScriptTouchTest : public UiTestTree::UiTest {
protected:
    // The listeners are added in the constructor body, when the area and both lists already exist.
    // They capture the fixture, so they write to the lists of the running test.
    ScriptTouchTest() {
        area.m_OnFingerEnter.AddListener([this](const Gesture& gesture) { enters.push_back(gesture); });
        area.m_OnFingerOver.AddListener([this](const Gesture& gesture) { overs.push_back(gesture); });
    }

    void Play(const std::string& text) {
        const Script::Result parsed = Script::Parse(text, "play.txt");
        ASSERT_TRUE(parsed.script) << parsed.error;
        std::string error;
        EXPECT_TRUE(ScriptRunner(engine, events, ads, *parsed.script, kFrameTime).Run(error)) << error;
        // Checked after each script, so a touch that is left down fails whichever test played it.
        EXPECT_FALSE(events.IsPointerDown()) << "every touch of a script is lifted";
    }

    static constexpr float kFrameTime = 1.0f / 60.0f;

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    Platform::TouchArea& area =
        MakeRect(canvas, "TouchArea", {540, 960}, {1080, 1920}).GetGameObject().AddComponent<Platform::TouchArea>();
    Platform::EventSystem events;
    Platform::SimulatedAdNetwork ads;
    std::vector<Gesture> enters;
    std::vector<Gesture> overs;
};

}  // namespace

TEST_F(ScriptTouchTest, ATapTouchesTheAreaOnceAtItsCentre) {
    Play("tap\n");

    ASSERT_EQ(enters.size(), 1u);
    // The area is 1080 by 1920 around (540, 960), so its centre is that point, turned from canvas
    // to screen coordinates.
    EXPECT_EQ(enters[0].screenPosition, OnScreen({540, 960}));
    EXPECT_TRUE(overs.empty()) << "a tap holds the finger for no frame";
}

TEST_F(ScriptTouchTest, ASwipeMovesTheWholeDistanceEvenlyOverItsFrames) {
    const float distances[] = {40.0f, -12.5f, 0.0f};
    Play("swipe 40\nswipe -12.5\nswipe 0\n");

    ASSERT_EQ(enters.size(), std::size(distances));
    // A swipe gives one over event for each of its frames, and the three swipes follow each other
    // in one list. Even the swipe of 0 takes its full number of frames.
    ASSERT_EQ(overs.size(), std::size(distances) * ScriptRunner::kSwipeFrames);
    for (std::size_t swipe = 0; swipe < std::size(distances); ++swipe) {
        const float dx = distances[swipe];
        float sum = 0.0f;
        for (int frame = 0; frame < ScriptRunner::kSwipeFrames; ++frame) {
            // The events of swipe s start at s * kSwipeFrames, so this picks one frame of one
            // swipe.
            const Gesture& over = overs[swipe * ScriptRunner::kSwipeFrames + frame];
            EXPECT_FLOAT_EQ(over.screenDelta.x, dx / ScriptRunner::kSwipeFrames) << dx;
            EXPECT_EQ(over.screenDelta.y, 0.0f);
            sum += over.screenDelta.x;
        }
        // The sum of the steps may carry rounding, so it is compared as a float with tolerance;
        // the end position below must match exactly.
        EXPECT_FLOAT_EQ(sum, dx);
        const Gesture& last = overs[(swipe + 1) * ScriptRunner::kSwipeFrames - 1];
        EXPECT_EQ(last.screenPosition.x - last.startScreenPosition.x, dx) << "lands on the distance";
    }
}

namespace {

enum class Obstacle { AreaHidden, AreaCovered };

struct ObstacleCase {
    Obstacle obstacle;
    const char* name;
    const char* tapLine;
    const char* swipeLine;
    std::int64_t frames;  // the swipe's frames run only where a finger landed
};

class ScriptTouchObstacleTest : public ScriptTouchTest, public ::testing::WithParamInterface<ObstacleCase> {
protected:
    // To be called before Play, since the script runs to its end inside that call. Hiding switches
    // off the area's own object; covering leaves it active and lays an image of the same size over
    // it on another canvas.
    void Place(Obstacle obstacle) {
        switch (obstacle) {
            case Obstacle::AreaHidden: area.GetGameObject().SetActive(false); break;
            case Obstacle::AreaCovered: MakeImage(MakeCanvas("PopUp", 5), "Shade", {540, 960}, {1080, 1920}); break;
        }
    }
};

const ObstacleCase kObstacles[] = {
    {Obstacle::AreaHidden, "AreaHidden", "script line 1: tap: the play area is not shown",
     "script line 3: swipe: the play area is not shown", 3},
    {Obstacle::AreaCovered, "AreaCovered", "script line 1: tap: something covers the play area",
     "script line 3: swipe: something covers the play area", 3 + ScriptRunner::kSwipeFrames},
};

}  // namespace

TEST_P(ScriptTouchObstacleTest, ATouchThatCannotReachTheAreaIsLoggedAndTheScriptGoesOn) {
    const ObstacleCase& c = GetParam();
    Place(c.obstacle);
    Play("tap\nframes 3\nswipe 30\n");

    EXPECT_TRUE(log.Contains(c.tapLine));
    EXPECT_TRUE(log.Contains(c.swipeLine));
    EXPECT_EQ(engine.GetClock().frameCount, c.frames) << "the later commands still ran";
    EXPECT_TRUE(enters.empty());
    EXPECT_TRUE(overs.empty());
}

// The case's name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Obstacles, ScriptTouchObstacleTest, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<ObstacleCase>& info) { return std::string(info.param.name); });
