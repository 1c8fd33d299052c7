/*
 * Measures seven short effects and the music loop directly on their 16-bit samples, then looks the
 * effects up by name in the clip library. One parameterised test takes a table of maker functions
 * with length limits, calls each maker, scans the samples for the loudest one and calls the maker
 * again to see that the same clip comes back. The library is shared by the whole program, so the
 * registration test clears it before it fills it and again when it is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "sounds/FeedbackSounds.h"

namespace {

using Clip = std::shared_ptr<const Platform::AudioClip>;

struct SoundCase {
    const char* name;
    // Called twice by the test, once for the clip to measure and once to compare, so it has to be
    // a plain function that can be called repeatedly.
    Clip (*make)();
    float shortest;  // seconds
    float longest;
};

class FeedbackSoundsTest : public ::testing::TestWithParam<SoundCase> {};

// Heard over each other and over the hum: no clipping, no click at either end, a length that
// fits its moment.
TEST_P(FeedbackSoundsTest, IsAudibleUnclippedAndStartsAndEndsInSilence) {
    const Clip clip = GetParam().make();
    EXPECT_EQ(clip->GetName(), GetParam().name);
    EXPECT_GE(clip->GetLength(), GetParam().shortest);
    EXPECT_LE(clip->GetLength(), GetParam().longest);
    const auto& samples = clip->GetSamples();
    int loudest = 0;
    for (const std::int16_t sample : samples) {
        // Widened to int first, because the magnitude of the lowest sample, -32768, is 32768 and
        // has no 16-bit signed form.
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    // In whole numbers the peak must lie above 8191 and below 22936, and the first and last
    // samples must stay within 654 of zero.
    EXPECT_GT(loudest, INT16_MAX / 4);
    EXPECT_LT(loudest, INT16_MAX * 7 / 10);
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), INT16_MAX / 50);
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), INT16_MAX / 50);
    // Comparing shared pointers compares addresses, so a second clip with identical samples would
    // still fail here.
    EXPECT_EQ(GetParam().make(), clip) << "made once and shared";
}

// Each name serves twice, as the clip name the test expects and as the suffix of the test's own
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Moments, FeedbackSoundsTest,
                         ::testing::Values(SoundCase{"Chime", &Content::ChimeSound, 0.3f, 1.0f},
                                           SoundCase{"Cash", &Content::CashSound, 0.3f, 1.0f},
                                           SoundCase{"Whoosh", &Content::WhooshSound, 0.2f, 0.8f},
                                           SoundCase{"Pop", &Content::PopSound, 0.05f, 0.3f},
                                           SoundCase{"Click", &Content::ClickSound, 0.01f, 0.1f},
                                           SoundCase{"Fanfare", &Content::FanfareSound, 0.8f, 2.0f},
                                           SoundCase{"StartOver", &Content::StartOverSound, 1.2f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The music loops: a few seconds that join end to start without a step, quiet enough under the
// effects once its source's volume is applied.
TEST(MusicLoopTest, LastsAFewSecondsJoinsItsEndToItsStartAndStaysUnclipped) {
    const Clip clip = Content::MusicLoop();
    EXPECT_EQ(clip->GetName(), "Music");
    EXPECT_GE(clip->GetLength(), 4.0f);
    EXPECT_LE(clip->GetLength(), 30.0f);
    const auto& samples = clip->GetSamples();
    int loudest = 0;
    int biggestStep = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
        const std::int16_t next = samples[(i + 1) % samples.size()];  // the last sample's next is the first
        biggestStep = std::max(biggestStep, std::abs(static_cast<int>(next) - static_cast<int>(samples[i])));
    }
    EXPECT_LT(loudest, INT16_MAX * 7 / 10);
    const int join = std::abs(static_cast<int>(samples.front()) - static_cast<int>(samples.back()));
    EXPECT_LE(join, biggestStep) << "the join is no bigger a step than the music takes anywhere";
    EXPECT_EQ(Content::MusicLoop(), clip) << "made once and shared";
}

TEST(FeedbackSoundsRegistrationTest, EverySoundIsFoundByItsName) {
    // Emptied first, so that a clip registered by an earlier test cannot satisfy a lookup below.
    Platform::AudioClipLibrary::Clear();
    Content::RegisterFeedbackSounds();
    for (const char* name : {"Chime", "Cash", "Whoosh", "Pop", "Click", "Fanfare", "StartOver"}) {
        EXPECT_NE(Platform::AudioClipLibrary::Find(name), nullptr) << name;
    }
    Platform::AudioClipLibrary::Clear();
}

}  // namespace
