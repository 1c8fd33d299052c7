#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "support/ExpectRefused.h"

namespace {

using Platform::AudioClip;

struct LengthCase {
    int samples;
    int rate;
    float seconds;
};

class AudioClipLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(AudioClipLengthTest, AClipLastsItsSamplesOverItsRate) {
    const LengthCase& c = GetParam();
    const AudioClip clip("Clip", std::vector<std::int16_t>(static_cast<std::size_t>(c.samples)), c.rate);
    EXPECT_EQ(clip.GetSampleCount(), c.samples);
    EXPECT_EQ(clip.GetFrequency(), c.rate);
    EXPECT_FLOAT_EQ(clip.GetLength(), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AudioClipLengthTest,
                         ::testing::Values(LengthCase{44100, 44100, 1.0f}, LengthCase{11025, 22050, 0.5f},
                                           LengthCase{1, 8000, 1.0f / 8000.0f}, LengthCase{0, 48000, 0.0f}));

TEST(AudioClipTest, ARateThatIsNotPositiveIsRefusedWithTheClipsName) {
    for (const int rate : {0, -44100}) {
        TestSupport::ExpectRefused([rate] { AudioClip("Hum", std::vector<std::int16_t>(10), rate); }, "'Hum'",
                                   std::to_string(rate));
    }
}

TEST(AudioClipTest, TheSamplesAreKeptAsGiven) {
    const AudioClip clip("Clip", {0, 32767, -32768, 5}, 8000);
    EXPECT_EQ(clip.GetSamples(), (std::vector<std::int16_t>{0, 32767, -32768, 5}));
    EXPECT_EQ(clip.GetName(), "Clip");
}

}  // namespace
