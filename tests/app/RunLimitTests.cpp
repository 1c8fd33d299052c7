/*
 * Checks when a run ends by frame count or game time, including that rounding in the summed time
 * neither costs nor adds a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/RunLimit.h"

namespace {

TEST(RunLimitTests, WithoutLimitsARunNeverEndsOnItsOwn) {
    const RunLimit limit(std::nullopt, std::nullopt);
    EXPECT_FALSE(limit.Reached(1'000'000'000, 1e9));
}

// 60 frames at 1.0 s end by time, 120 frames at 0.5 s by count; one limit is enough.
TEST(RunLimitTests, EndsAtTheFirstLimitReached) {
    const RunLimit limit(120, 1.0);
    EXPECT_FALSE(limit.Reached(59, 0.99));
    EXPECT_TRUE(limit.Reached(60, 1.0));
    EXPECT_TRUE(limit.Reached(120, 0.5));
}

// Game time is summed from float frame steps: whatever the rounding, "--seconds 3" at 60 fps
// ends after 180 frames, not 179 or 181.
TEST(RunLimitTests, SecondsCountWholeFramesDespiteFloatSteps) {
    for (float fps : {60.0f, 30.0f, 7.0f, 144.0f, 59.94f}) {
        const float dt = 1.0f / fps;
        const double seconds = 3.0;
        const RunLimit limit(std::nullopt, seconds);
        std::int64_t frames = 0;
        double time = 0.0;
        while (!limit.Reached(frames, time)) {
            time += dt;
            ++frames;
        }
        // At 59.94 fps three seconds are 179.82 frames, rounded up to 180. The small subtraction
        // keeps a product a hair above a whole number from asking for one frame more.
        const double expected = std::ceil(seconds * fps - 1e-3);
        EXPECT_EQ(static_cast<double>(frames), expected) << "fps " << fps;
    }
}

}  // namespace
