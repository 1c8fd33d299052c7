/*
 * Checks how an audio clip derives its length from sample count and rate, what it refuses, and how
 * it hands out its samples forwards and reversed. A clip is built either from ready samples or
 * from a promised count and a function that makes them later. In the second case count and length
 * are answered from the constructor's values, and the function runs when samples are first asked
 * for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "support/ExpectRefused.h"
#include "support/ParamName.h"

namespace {

using Platform::AudioClip;

// The expected length is samples divided by rate: 11025 samples at 22050 a second last 0.5 s. A
// clip without samples is valid and lasts 0 s.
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
                                           LengthCase{1, 8000, 1.0f / 8000.0f}, LengthCase{0, 48000, 0.0f}),
                         [](const auto& info) {
                             const LengthCase& clip = info.param;
                             // GoogleTest wants unique parameter names of letters, digits and
                             // underscores, so the readable text goes through the helper together
                             // with the index.
                             return TestSupport::ParamName(std::to_string(clip.samples) + " samples at " +
                                                               std::to_string(clip.rate),
                                                           info.index);
                         });

TEST(AudioClipTest, ARateThatIsNotPositiveIsRefusedWithTheClipsName) {
    // Length is a division by the rate: 0 would leave it undefined and -44100 would make it
    // negative.
    for (const int rate : {0, -44100}) {
        TestSupport::ExpectRefused([rate] { AudioClip("Hum", std::vector<std::int16_t>(10), rate); }, "'Hum'",
                                   std::to_string(rate));
    }
}

TEST(AudioClipTest, TheSamplesAreKeptAsGiven) {
    // The two ends of the 16-bit range would show up any scaling or clamping on the way in.
    const AudioClip clip("Clip", {0, 32767, -32768, 5}, 8000);
    EXPECT_EQ(clip.GetSamples(), (std::vector<std::int16_t>{0, 32767, -32768, 5}));
    EXPECT_EQ(clip.GetName(), "Clip");
}

// Backwards play: the reversed copy starts at the clip's last sample, made once and kept.
TEST(AudioClipTest, TheReversedCopyRunsFromTheLastSampleAndIsMadeOnce) {
    const AudioClip clip("Whoosh", {1, 2, 3, 4, 5}, 8000);
    const auto reversed = clip.GetReversed();
    EXPECT_EQ(reversed->GetSamples(), (std::vector<std::int16_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(reversed->GetName(), "Whoosh") << "heard as the same sound";
    EXPECT_EQ(reversed->GetFrequency(), 8000);
    EXPECT_EQ(reversed->GetSampleCount(), clip.GetSampleCount());
    // Compares the handles, not the samples: the second call must return the same object.
    EXPECT_EQ(clip.GetReversed(), reversed);
}

// A clip made from a synthesiser: a run without sound output never makes its samples, yet its
// length and sample count, which positions and one-shot lifetimes use, are known at once.
TEST(AudioClipTest, ASynthesisedClipIsMadeAtItsFirstSamplesOnlyAndOnce) {
    int runs = 0;
    const AudioClip clip("Music", 4, 8000, [&runs] {
        ++runs;
        return std::vector<std::int16_t>{1, 2, 3, 4};
    });
    EXPECT_EQ(clip.GetSampleCount(), 4);
    EXPECT_FLOAT_EQ(clip.GetLength(), 4.0f / 8000.0f);
    const auto reversed = clip.GetReversed();
    // The reversed copy knows its count although neither clip has samples yet.
    EXPECT_EQ(reversed->GetSampleCount(), 4);
    EXPECT_EQ(runs, 0) << "nothing is made before a sound output asks for the samples";
    EXPECT_EQ(clip.GetSamples(), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(clip.GetSamples(), (std::vector<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(runs, 1);
    // This copy was taken before the samples existed, yet it yields them in reverse order once
    // asked.
    EXPECT_EQ(reversed->GetSamples(), (std::vector<std::int16_t>{4, 3, 2, 1}));
}

TEST(AudioClipTest, ASynthesisedClipIsCheckedLikeAnyOther) {
    TestSupport::ExpectRefused([] { AudioClip("Hum", 10, 0, [] { return std::vector<std::int16_t>(10); }); }, "'Hum'",
                               "0");
    // Construction succeeds, because the promised 3 samples can be compared with the 2 delivered
    // only when the function runs; the error therefore comes from GetSamples.
    const AudioClip wrong("Pop", 3, 8000, [] { return std::vector<std::int16_t>(2); });
    EXPECT_THROW(wrong.GetSamples(), std::logic_error) << "a synthesiser that breaks its count is a bug to see";
}

}  // namespace
