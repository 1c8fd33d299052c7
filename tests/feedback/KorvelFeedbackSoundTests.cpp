/*
 * Plays short generated clips through a sound feedback and inspects the audio sources that result.
 * A play picks a clip, reverses it if the direction asks, and hands it to a source that is cached,
 * pooled, made on demand or owned by a listener. Sources kept by the step exist only after
 * initialisation, so tests of those methods choose the method first, then initialise, then play.
 * The clips are half a second long in most cases, and frames are stepped to fall clearly before or
 * after a sound's end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FeedbackTest.h"
#include "feedback/KorvelFeedbackSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/SoundEffectListener.h"
#include "platform/log/LogType.h"
#include "platform/scene/Find.h"

using Korvel::Feedback::KorvelFeedbackSound;
using Platform::AudioClip;
using Platform::AudioSource;
using Methods = KorvelFeedbackSound::PlayMethods;

namespace {

// At 1000 samples a second the count reads as milliseconds, so 500 samples last 0.5 s. It must be
// at least 1, because the first sample is written and an empty vector has none.
std::shared_ptr<const AudioClip> Clip(const std::string& name, int samples) {
    std::vector<std::int16_t> data(static_cast<std::size_t>(samples));
    data.front() = 7;  // the first sample tells the reversed copy apart
    return std::make_shared<const AudioClip>(name, std::move(data), 1000);
}

class KorvelFeedbackSoundTest : public FeedbackTests::FeedbackTest {
protected:
    KorvelFeedbackSoundTest() { step.Sfx = clip; }

    // The step's sources are made when its player initialises it.
    void Use(Methods method, int poolSize = 10) {
        step.PlayMethod = method;
        step.PoolSize = poolSize;
        // Has to come after the two settings above, since the sources are built from the method
        // and pool size it finds.
        feedbacks.Initialization();
    }

    int PoolPlaying() const {
        int playing = 0;
        for (const auto& source : step.Pool) {
            playing += source->IsPlaying() ? 1 : 0;
        }
        return playing;
    }

    std::shared_ptr<const AudioClip> clip = Clip("Chime", 500);  // half a second
    KorvelFeedbackSound& step = AddStep<KorvelFeedbackSound>();
};

TEST_F(KorvelFeedbackSoundTest, APoolOfTenDropsTheEleventhOverlappingPlay) {
    Use(Methods::Pool);
    ASSERT_EQ(step.Pool.size(), 10u);
    EXPECT_EQ(step.Pool[3]->GetGameObject().GetName(), "PooledAudioSource3");
    EXPECT_EQ(step.Pool[3]->GetTransform().GetParent(), &host.GetTransform());
    // No frame runs between these plays, so no sound can end and free its source. Ten plays take
    // the ten sources and the eleventh finds none left.
    for (int i = 0; i < 11; ++i) {
        feedbacks.PlayFeedbacks();
    }
    EXPECT_EQ(PoolPlaying(), 10);
    Step(40);  // 0.67 s: every sound has ended
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(PoolPlaying(), 1);
    // With all the sources free again the play takes the first in the pool, and TempAudioSource
    // refers to the source it used.
    EXPECT_EQ(step.TempAudioSource.Get(), step.Pool[0].Get());
}

TEST_F(KorvelFeedbackSoundTest, AReversedPlayStartsAtTheLastSample) {
    Use(Methods::Cached);
    feedbacks.m_Direction = Platform::PlayDirection::Reversed;
    // Equal bounds leave the random pitch only one possible value, so the exact comparison below
    // holds.
    step.MinPitch = step.MaxPitch = 1.5f;
    feedbacks.PlayFeedbacks();
    const AudioSource& source = *step.CachedAudioSource;
    EXPECT_EQ(source.GetGameObject().GetName(), "CachedFeedbackAudioSource");
    // Pointers are compared here, so GetReversed must return the same copy on every call, not
    // build a new one each time.
    ASSERT_EQ(source.GetClip(), clip->GetReversed()) << "played as the reversed copy, forwards";
    // Position 0 plus 499 is the last sample of the reversed copy. It holds the 7 that Clip wrote
    // at the front of the original.
    EXPECT_EQ(source.GetClip()->GetSamples()[static_cast<std::size_t>(source.GetTimeSamples()) + 499], 7)
        << "which starts at the clip's last sample and ends at its first";
    EXPECT_EQ(source.GetTimeSamples(), 0);
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.5f);
}

TEST_F(KorvelFeedbackSoundTest, ACachedPlayCutsOffTheOneBefore) {
    Use(Methods::Cached);
    feedbacks.PlayFeedbacks();
    Step(15);
    step.Sfx = Clip("Pop", 500);
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(step.CachedAudioSource->GetClip(), step.Sfx);
    // At 1/60 s a frame the first sound would be at 35 frames, 0.58 s, past its end at 0.5 s. The
    // second is only at 0.33 s.
    Step(20);  // the first would have ended by now, the second not
    EXPECT_TRUE(step.CachedAudioSource->IsPlaying());
}

TEST_F(KorvelFeedbackSoundTest, AnOnDemandPlayMakesAnObjectThatLivesOneClipLength) {
    Use(Methods::OnDemand);
    feedbacks.PlayFeedbacks({3.0f, 0.0f, 0.0f});
    Platform::GameObject* temp = Platform::Find::ByName("TempAudio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->GetTransform().GetPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(step.TempAudioSource->IsPlaying());
    // 25 frames are 0.42 s, still inside the clip's 0.5 s. The 10 that follow bring it to 0.58 s,
    // when the object must be gone.
    Step(25);
    EXPECT_NE(Platform::Find::ByName("TempAudio"), nullptr);
    Step(10);
    EXPECT_EQ(Platform::Find::ByName("TempAudio"), nullptr);
}

TEST_F(KorvelFeedbackSoundTest, AnEventPlayGoesToTheListenersWithANegativePitchWhenReversed) {
    Platform::GameObject& sounds = Platform::GameObject::Create("Sounds");
    auto& listener = sounds.AddComponent<Platform::SoundEffectListener>();
    // No method is chosen in this test, so the step plays by its default, which reaches the
    // listener's sources and not one of its own.
    step.SfxAudioMixerGroup = &Platform::AudioMixerGroup::Effects();
    step.MinVolume = step.MaxVolume = 0.8f;
    feedbacks.m_Direction = Platform::PlayDirection::Reversed;
    feedbacks.PlayFeedbacks({0.0f, 0.0f, 0.0f}, 0.5f);
    const AudioSource& source = *listener.GetSources()[0];
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetClip(), clip->GetReversed());
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.4f) << "the range times the play's intensity";
    EXPECT_EQ(source.GetOutputAudioMixerGroup(), &Platform::AudioMixerGroup::Effects());
}

TEST_F(KorvelFeedbackSoundTest, TheConstantIntensityOptionIgnoresThePlaysIntensity) {
    Use(Methods::Cached);
    step.m_Timing.m_ConstantIntensity = true;
    feedbacks.PlayFeedbacks({0.0f, 0.0f, 0.0f}, 0.25f);
    EXPECT_FLOAT_EQ(step.CachedAudioSource->GetVolume(), 1.0f);
}

TEST_F(KorvelFeedbackSoundTest, WithSoundSwitchedOffNothingPlays) {
    Use(Methods::Pool, 2);
    Settings().m_IsSoundOn = false;
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(PoolPlaying(), 0);
    // Only the setting changes and nothing is initialised again, so the switch has to be read at
    // each play.
    Settings().m_IsSoundOn = true;
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(PoolPlaying(), 1);
}

TEST_F(KorvelFeedbackSoundTest, PlayUsesSfxOverTheRandomClipsButThePreviewARandomOne) {
    Use(Methods::Cached);
    const auto other = Clip("Other", 100);
    step.RandomSfx = {other};
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(step.CachedAudioSource->GetClip(), clip);
    // 0.5 s is the length of Sfx; the random clip would have given 0.1 s.
    EXPECT_FLOAT_EQ(step.Duration, 0.5f);
    step.TestPlaySound();
    EXPECT_EQ(step.EditorAudioSource->GetClip(), other);
    EXPECT_EQ(step.EditorAudioSource->GetGameObject().GetName(), "EditorTestAS_WillAutoDestroy");
    step.TestStopSound();
    EXPECT_FALSE(step.EditorAudioSource->IsPlaying());
}

TEST_F(KorvelFeedbackSoundTest, WithoutSfxAPlayPicksARandomClipAndAnEmptyEntryPlaysNothing) {
    Use(Methods::Cached);
    step.Sfx = nullptr;
    const auto other = Clip("Other", 100);
    // A single entry makes the random pick certain, so the test can name the clip it expects.
    step.RandomSfx = {other};
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(step.RandomClip, other);
    EXPECT_EQ(step.CachedAudioSource->GetClip(), other);
    // Silences the previous sound first. Otherwise the last check could not tell it from one
    // started by the empty entry.
    step.CachedAudioSource->Stop();
    step.RandomSfx = {nullptr};
    feedbacks.PlayFeedbacks();
    EXPECT_FALSE(step.CachedAudioSource->IsPlaying());
}

TEST_F(KorvelFeedbackSoundTest, ThePreviewWithoutAnyClipSaysWhichStepLacksOne) {
    step.Sfx = nullptr;
    step.m_Label = "Gate chime";
    step.TestPlaySound();
    EXPECT_EQ(log.Count(Platform::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Gate chime on Host can't play in editor mode, you haven't set its Sfx."));
}

// One set of clips and the duration the step should report for it. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores.
struct DurationCase {
    const char* name;
    bool withSfx;
    std::vector<int> randomSamples;  // 0: an empty entry
    float duration;
};

class KorvelFeedbackSoundDurationTest : public KorvelFeedbackSoundTest,
                                        public ::testing::WithParamInterface<DurationCase> {};

TEST_P(KorvelFeedbackSoundDurationTest, ReportsTheLengthItWillPlay) {
    const DurationCase& c = GetParam();
    step.Sfx = c.withSfx ? clip : nullptr;
    for (const int samples : c.randomSamples) {
        step.RandomSfx.push_back(samples > 0 ? Clip("Random", samples) : nullptr);
    }
    // Asked with no initialisation or play before it, so the answer has to come from the clips
    // alone.
    EXPECT_FLOAT_EQ(step.GetFeedbackDuration(), c.duration);
}

// Sfx wins even over a longer random clip: 0.5 s, not 2 s. Without it the longest random clip
// counts, so 200, empty and 900 samples give 0.9 s, and a list with no usable clip gives 0.
INSTANTIATE_TEST_SUITE_P(Clips, KorvelFeedbackSoundDurationTest,
                         ::testing::Values(DurationCase{"Sfx", true, {2000}, 0.5f},
                                           DurationCase{"LongestRandom", false, {200, 0, 900}, 0.9f},
                                           DurationCase{"OnlyEmptyEntries", false, {0, 0}, 0.0f},
                                           DurationCase{"Nothing", false, {}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
