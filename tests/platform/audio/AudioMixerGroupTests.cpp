/*
 * Checks how volumes combine along the route from a source through its group to the master, and
 * when a play counts as a sound start. The groups and the start counters are reached through
 * static calls and outlive a test, so the fixture restores the volumes and the counting tests
 * reset the counters. No sound device is needed, since the tests read computed volumes and counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundStarts.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AudioMixerGroup;
using Platform::AudioSource;

// The game's groups are process-wide; every test puts their volumes back.
class AudioMixerGroupTest : public TestSupport::EngineTest {
protected:
    ~AudioMixerGroupTest() override {
        // The three groups that these tests route through or change; a further group used here
        // would have to join this list, or its volume would leak into later tests.
        for (AudioMixerGroup* group : {&AudioMixerGroup::Master(), &AudioMixerGroup::Effects(), &AudioMixerGroup::Music()}) {
            group->SetVolume(1.0f);
        }
    }

    AudioSource& MakeSource(const char* name) { return Platform::GameObject::Create(name).AddComponent<AudioSource>(); }
};

TEST_F(AudioMixerGroupTest, AGroupsVolumeMultipliesThoseOfItsSourcesAndOfTheGroupsBelowIt) {
    AudioSource& effect = MakeSource("Effect");
    AudioSource& music = MakeSource("Music");
    AudioSource& unrouted = MakeSource("Unrouted");
    effect.SetOutputAudioMixerGroup(&AudioMixerGroup::Effects());
    music.SetOutputAudioMixerGroup(&AudioMixerGroup::Music());
    effect.SetVolume(0.5f);
    AudioMixerGroup::Effects().SetVolume(0.5f);
    AudioMixerGroup::Master().SetVolume(0.8f);
    // Source 0.5 times Effects 0.5 times Master 0.8 gives 0.2. The music source and its group are
    // still at 1, so only the master's 0.8 is left for it.
    EXPECT_FLOAT_EQ(effect.GetEffectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(music.GetEffectiveVolume(), 0.8f);
    EXPECT_FLOAT_EQ(unrouted.GetEffectiveVolume(), 0.8f) << "a source routed nowhere plays through the master";
    EXPECT_FLOAT_EQ(effect.GetVolume(), 0.5f) << "the source keeps its own setting";
}

TEST_F(AudioMixerGroupTest, ARoutedSourceFollowsItsNewGroupOnly) {
    AudioSource& source = MakeSource("Source");
    source.SetOutputAudioMixerGroup(&AudioMixerGroup::Music());
    source.SetOutputAudioMixerGroup(&AudioMixerGroup::Effects());
    // Were the source still tied to its first group, this zero would silence it; an effective
    // volume of 1 shows that the second routing replaced the first.
    AudioMixerGroup::Music().SetVolume(0.0f);
    EXPECT_FLOAT_EQ(source.GetEffectiveVolume(), 1.0f);
    EXPECT_EQ(source.GetOutputAudioMixerGroup(), &AudioMixerGroup::Effects());
}

TEST_F(AudioMixerGroupTest, VolumesStayInRangeAndANaNChangesNothing) {
    AudioMixerGroup& music = AudioMixerGroup::Music();
    music.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 1.0f);
    music.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
    // The volume is 0 from the line before, so a NaN taken as full volume, or stored as it is,
    // would fail the check.
    music.SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
}

TEST_F(AudioMixerGroupTest, AGroupOutlivesTheSourcesRoutedThroughIt) {
    AudioSource& source = MakeSource("Gone");
    source.SetOutputAudioMixerGroup(&AudioMixerGroup::Effects());
    Platform::Object::Destroy(&source.GetGameObject());
    // Destroy only marks the object; the step lets the destruction happen, so the volume change
    // below comes after the source is gone.
    Step();
    AudioMixerGroup::Effects().SetVolume(0.3f);  // reaches no destroyed source
    EXPECT_FLOAT_EQ(AudioMixerGroup::Effects().GetEffectiveVolume(), 0.3f);
}

// A play counts when it is heard (or would be, without a device), by the clip's name.
TEST_F(AudioMixerGroupTest, SoundStartsCountThePlaysThatAreHeard) {
    // Counts from earlier tests would otherwise be added to the ones checked here.
    Platform::SoundStarts::Reset();
    const auto clip = std::make_shared<const Platform::AudioClip>("Tick", std::vector<std::int16_t>(100), 1000);
    AudioSource& source = MakeSource("Speaker");
    source.SetClip(clip);
    source.Play();
    // Playing again while the first play still runs counts as a second start, which gives the 2
    // expected below.
    source.Play();
    source.SetEnabled(false);
    source.Play();  // silenced: not heard
    EXPECT_EQ(Platform::SoundStarts::Of("Tick"), 2);
    EXPECT_EQ(Platform::SoundStarts::Of("Tock"), 0);
    Platform::SoundStarts::Reset();
}

// A loop started while its source is silenced (the coins' hum with sound off) is not heard
// until the source is enabled; each return to being heard counts as a start.
TEST_F(AudioMixerGroupTest, ALoopCountsWhenItBecomesHeard) {
    Platform::SoundStarts::Reset();
    const auto clip = std::make_shared<const Platform::AudioClip>("Hum", std::vector<std::int16_t>(100), 1000);
    AudioSource& source = MakeSource("Hummer");
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetEnabled(false);
    // The loop is remembered as wanted although it is not heard, so enabling the source is enough
    // to start it, without another Play.
    source.Play();
    EXPECT_EQ(Platform::SoundStarts::Of("Hum"), 0);
    source.SetEnabled(true);
    EXPECT_EQ(Platform::SoundStarts::Of("Hum"), 1);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    // Off and on again while the loop is still wanted adds one start, from 1 to 2.
    source.SetEnabled(true);
    EXPECT_EQ(Platform::SoundStarts::Of("Hum"), 2);
    // Stop drops the wish to play, so the same off and on that added a start above now adds none.
    source.Stop();
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_EQ(Platform::SoundStarts::Of("Hum"), 2) << "a stopped loop is not heard again";
    Platform::SoundStarts::Reset();
}

}  // namespace
