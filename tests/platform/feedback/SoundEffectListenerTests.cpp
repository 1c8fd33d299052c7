/*
 * Checks how sound events become playing audio sources. A test triggers an event through its
 * static call, the enabled listener picks a free source from its small pool, and the test inspects
 * that source or counts those playing. The last test reads the process-wide record of started
 * sounds and haptic calls instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundStarts.h"
#include "platform/feedback/FeedbackSummary.h"
#include "platform/feedback/SoundEffectEvent.h"
#include "platform/feedback/SoundEffectListener.h"
#include "platform/log/LogType.h"
#include "platform/object/GameObject.h"
#include "platform/services/HapticsService.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AudioClip;
using Platform::AudioMixerGroup;
using Platform::AudioSource;
using Platform::SoundEffectEvent;
using Platform::SoundEffectListener;

// A listener with three sources and a clip of one second.
class SoundEffectListenerTest : public TestSupport::EngineTest {
protected:
    SoundEffectListenerTest() {
        listener.m_PoolSize = 3;
        object.SetActive(true);
    }

    static std::shared_ptr<const AudioClip> Clip(const char* name) {
        // A thousand samples at a rate of 1000 last one second, or 60 frames. Only the first
        // sample is set, so a reversed clip can be told by its last one.
        std::vector<std::int16_t> samples(1000);
        samples.front() = 1;
        return std::make_shared<const AudioClip>(name, std::move(samples), 1000);
    }

    int Playing() const {
        int playing = 0;
        for (const auto& source : listener.GetSources()) {
            playing += source->IsPlaying() ? 1 : 0;
        }
        return playing;
    }

    std::shared_ptr<const AudioClip> clip = Clip("Pop");
    Platform::GameObject& object = [] () -> Platform::GameObject& {
        Platform::GameObject& made = Platform::GameObject::Create("Sounds");
        made.SetActive(false);  // so that the pool size is set before it wakes
        return made;
    }();
    SoundEffectListener& listener = object.AddComponent<SoundEffectListener>();
};

TEST_F(SoundEffectListenerTest, PlaysEachSoundOnTheFirstFreeSourceAsAsked) {
    SoundEffectEvent::Trigger(clip, &AudioMixerGroup::Effects(), 0.5f, 1.2f);
    const AudioSource& first = *listener.GetSources()[0];
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(first.GetClip(), clip);
    EXPECT_FLOAT_EQ(first.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(first.GetPitch(), 1.2f);
    EXPECT_FALSE(first.GetLoop());
    EXPECT_EQ(first.GetOutputAudioMixerGroup(), &AudioMixerGroup::Effects());
    // The first source is still busy, so this sound goes to the second. A null mixer group is
    // passed on as it is.
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 2);
    EXPECT_EQ(listener.GetSources()[1]->GetOutputAudioMixerGroup(), nullptr);
}

TEST_F(SoundEffectListenerTest, ANegativePitchPlaysTheReversedClipAtThatRate) {
    // The sign selects the reversed clip and only the size becomes the pitch, so the source plays
    // from sample 0 onwards at 0.5.
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, -0.5f);
    const AudioSource& source = *listener.GetSources()[0];
    EXPECT_EQ(source.GetClip(), clip->GetReversed());
    EXPECT_EQ(source.GetClip()->GetSamples().back(), 1) << "the clip's first sample comes last";
    EXPECT_FLOAT_EQ(source.GetPitch(), 0.5f);
    EXPECT_EQ(source.GetTimeSamples(), 0);
}

TEST_F(SoundEffectListenerTest, WhenEverySourcePlaysTheSoundIsDroppedWithOneWarning) {
    // Three sounds fill the pool and two are dropped, but the warning is logged once and not for
    // each of them.
    for (int i = 0; i < 5; ++i) {
        SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    }
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("raise m_PoolSize"));
    Step(70);  // the clip has ended
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 1) << "a source that has finished is free again";
}

// A stream of one sound leaves room for the others: past its cap a clip (forwards or reversed)
// is dropped without a warning, and another clip still finds a source.
TEST_F(SoundEffectListenerTest, AClipPlayingItsMostAtOnceLeavesTheOtherSourcesToOtherClips) {
    // One below the pool size. The forward and the reversed play count towards the same clip, so
    // the third trigger is over the cap although a source is still free, and the other clip then
    // takes that source.
    listener.m_MaxPlaysOfOneClip = 2;
    SoundEffectEvent::Trigger(clip, &AudioMixerGroup::Effects(), 1.0f, 1.0f);
    SoundEffectEvent::Trigger(clip, &AudioMixerGroup::Effects(), 1.0f, -1.0f);
    SoundEffectEvent::Trigger(clip, &AudioMixerGroup::Effects(), 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 2);
    SoundEffectEvent::Trigger(Clip("Cash"), &AudioMixerGroup::Effects(), 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0);
}

TEST_F(SoundEffectListenerTest, ADisabledListenerHearsNothing) {
    listener.SetEnabled(false);
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 0);
    // Enabling starts listening again but does not make up for the sound missed meanwhile, so just
    // one source plays at the end.
    listener.SetEnabled(true);
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(SoundEffectListenerTest, TheSummaryCountsSoundsByClipAndEveryHapticKind) {
    // Both records are static and outlast a test, so they are cleared here for exact counts and
    // again at the end for the tests that follow.
    Platform::SoundStarts::Reset();
    Platform::HapticsService::ResetRecord();
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, 1.0f);
    SoundEffectEvent::Trigger(clip, nullptr, 1.0f, -1.0f);
    SoundEffectEvent::Trigger(Clip("Chime"), nullptr, 1.0f, 1.0f);
    Platform::HapticsService::PlayPreset(Platform::HapticTypes::Success, false, true, -1, nullptr);
    const Platform::FeedbackSummary summary = Platform::FeedbackSummary::Take();
    using Counts = std::vector<std::pair<std::string, int>>;
    // The result is ordered by clip name, not by first play: "Chime" comes before "Pop" although
    // it was triggered last.
    EXPECT_EQ(summary.m_SoundsStarted, (Counts{{"Chime", 1}, {"Pop", 2}})) << "a reversed play counts as its clip";
    // Kinds that were never called are listed as well, with a count of 0.
    ASSERT_EQ(summary.m_HapticCalls.size(), Platform::kHapticCallKindCount);
    EXPECT_EQ(summary.m_HapticCalls.front(), (std::pair<std::string, int>{"preset", 1}));
    EXPECT_EQ(summary.m_HapticCalls.back(), (std::pair<std::string, int>{"pattern", 0}));
    Platform::SoundStarts::Reset();
    Platform::HapticsService::ResetRecord();
}

}  // namespace
