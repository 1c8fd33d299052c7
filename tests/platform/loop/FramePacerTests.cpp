/*
 * Checks how FramePacer spaces frames and measures the game's step, using a fake clock so that no
 * test really waits. Frame plays one turn of the loop: BeginFrame returns the step, the clock
 * passes the work time, and WaitForNextFrame sleeps through the clock. The tests then read the
 * recorded sleeps or the next step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/FramePacer.h"
#include "platform/loop/RealClock.h"

using Platform::FramePacer;

namespace {

// Real time that passes only when the test says so, or when the pacer sleeps.
class FakeClock final : public Platform::RealClock {
public:
    double Seconds() const override { return m_Now; }
    // Time moves on by exactly the requested amount, so recorded sleeps and measured steps agree
    // without jitter.
    void Sleep(double seconds) override {
        m_Sleeps.push_back(seconds);
        m_Now += seconds;
    }
    void Pass(double seconds) { m_Now += seconds; }

    std::vector<double> m_Sleeps;

private:
    double m_Now = 100.0;  // a clock's origin is its own
};

struct RateCase {
    const char* name;
    int asked;
    bool battery;
    int rate;
};

class FrameRateTest : public ::testing::TestWithParam<RateCase> {};

class FramePacerTest : public ::testing::Test {
protected:
    // One frame of the game loop: its work takes `work` seconds, then it waits for the next.
    float Frame(double work, int fps = 60) {
        // The step is taken before this frame's work, so it reports the time since the previous
        // BeginFrame. Tests that want the length of a frame call BeginFrame once more after it.
        const float step = pacer.BeginFrame();
        clock.Pass(work);
        pacer.WaitForNextFrame(fps);
        return step;
    }

    FakeClock clock;
    // Built from clock, so it must be declared after it: members are initialised in order of
    // declaration.
    FramePacer pacer{clock};
};

}  // namespace

TEST_P(FrameRateTest, TheRateFollowsTheAskedRateWithinBoundsAndBatteryModeHalvesIt) {
    EXPECT_EQ(FramePacer::FrameRate(GetParam().asked, GetParam().battery), GetParam().rate);
}

// Nothing asked, as -1 or 0, means 60, and other requests are held between 15 and 240. On battery
// these cases end at no more than 30: 60 becomes 30, 20 stays 20 and 100000 becomes 30.
INSTANTIATE_TEST_SUITE_P(
    Rates, FrameRateTest,
    ::testing::Values(RateCase{"Asked60", 60, false, 60}, RateCase{"Asked60OnBattery", 60, true, 30},
                      RateCase{"Asked30", 30, false, 30}, RateCase{"Asked20OnBatteryStays20", 20, true, 20},
                      RateCase{"NothingAsked", -1, false, 60}, RateCase{"ZeroAsked", 0, false, 60},
                      RateCase{"NothingAskedOnBattery", -1, true, 30}, RateCase{"TooSlowIsRaised", 1, false, 15},
                      RateCase{"TooFastIsLowered", 100000, false, 240},
                      RateCase{"TooFastOnBattery", 100000, true, 30}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return info.param.name; });

TEST_F(FramePacerTest, AQuickFrameWaitsOutTheRestOfItsPeriod) {
    Frame(0.004);
    ASSERT_EQ(clock.m_Sleeps.size(), 1u);
    // The period is about 16.67 ms and the work took 4 ms, which leaves a sleep of about 12.67 ms.
    EXPECT_NEAR(clock.m_Sleeps[0], 1.0 / 60.0 - 0.004, 1e-9);
    EXPECT_NEAR(pacer.BeginFrame(), 1.0 / 60.0, 1e-6);
}

TEST_F(FramePacerTest, FramesOfUnevenWorkKeepTheAskedRateOnAverage) {
    const double start = clock.Seconds();
    for (int frame = 0; frame < 300; ++frame) {
        // Every fifth frame overruns its period a little; the next ones make the time up.
        Frame(frame % 5 == 0 ? 0.025 : 0.003, 30);
    }
    // 300 frames at 30 per second take 10 s; the total may be off by one period at most.
    EXPECT_NEAR(clock.Seconds() - start, 300.0 / 30.0, 1.0 / 30.0);
}

TEST_F(FramePacerTest, AStallIsNotMadeUpByABurstOfUnpacedFrames) {
    Frame(0.004);
    Frame(0.5);  // a hitch: the loader, the system
    // Drops the sleeps from before and during the stall, so that the count below covers just the
    // five frames after it.
    clock.m_Sleeps.clear();
    for (int frame = 0; frame < 5; ++frame) {
        Frame(0.004);
    }
    ASSERT_EQ(clock.m_Sleeps.size(), 5u);
    for (const double sleep : clock.m_Sleeps) {
        // A full wait is about 12.67 ms; a pacer still catching up on the lost half second would
        // sleep less or not at all.
        EXPECT_GT(sleep, 0.01) << "each frame after the stall still waits for its own period";
    }
}

TEST_F(FramePacerTest, TheBatteryRateSpacesFramesTwiceAsFar) {
    Frame(0.004, FramePacer::FrameRate(60, true));
    EXPECT_NEAR(pacer.BeginFrame(), 1.0 / 30.0, 1e-6);
}

TEST_F(FramePacerTest, ALongFrameStepsTheGameByAtMostTheLongestStep) {
    // Sets the starting point, so that the next step measures the 7 s gap.
    pacer.BeginFrame();
    clock.Pass(7.0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(), FramePacer::kLongestStep);
}

TEST_F(FramePacerTest, TimeAwayIsNoStepOfTheGame) {
    Frame(0.004);
    clock.Pass(3600.0);  // an hour in the background
    // Restarts the measurement, so the next step holds the 0.01 s after it and none of the hour
    // before.
    pacer.Resume();
    clock.Pass(0.01);
    EXPECT_NEAR(pacer.BeginFrame(), 0.01, 1e-6);
    clock.m_Sleeps.clear();
    pacer.WaitForNextFrame(60);
    ASSERT_EQ(clock.m_Sleeps.size(), 1u) << "pacing starts anew from the return";
    // The period runs from Resume, not from BeginFrame: 10 ms of it are already gone, leaving
    // about 6.67 ms.
    EXPECT_NEAR(clock.m_Sleeps[0], 1.0 / 60.0 - 0.01, 1e-9);
}
