/*
 * Checks when an AudioSource counts as playing, with no sound device open, so that the end of a
 * play follows from the time stepped and not from real output. The fixture gives a source a
 * one-second clip, and Seconds moves the engine on by whole frames. Parameterised tests cover the
 * moment a one-shot ends, what silencing does to loops and one-shots, and the limits of volume and
 * pitch. Plain tests cover the rest, such as changes made during a play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Platform::AudioClip;
using Platform::AudioSource;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A source on an active object, with a clip of one second (1000 samples at 1000 Hz), and no
// audio device, as every test and headless run has. Frames are 1/64 s, exact in binary.
class AudioSourceTest : public TestSupport::EngineTest {
protected:
    // Times in these tests are multiples of this frame, so adding up frames brings no rounding
    // error to a check made right at the end of a clip.
    static constexpr float kFrame = 1.0f / 64.0f;

    AudioSourceTest() { source.SetClip(clip); }

    // Turns a time into a frame count: 0.96875 s is 62 frames and 1 s is 64. A time that is no
    // multiple of the frame would be rounded to the nearest one.
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    std::shared_ptr<const AudioClip> clip =
        std::make_shared<const AudioClip>("Second", std::vector<std::int16_t>(1000), 1000);
    Platform::GameObject& object = Platform::GameObject::Create("Speaker");
    // Members are built in the order they are declared, so the object has to stand above the
    // source that is added to it.
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, TheEngineOpensNoSoundOutputUnlessTheHostAsks) {
    EXPECT_EQ(engine.GetAudio(), nullptr);
    source.Play();
    EXPECT_FALSE(source.HasVoice());
    EXPECT_TRUE(source.IsPlaying()) << "the play is kept without a device";
}

TEST_F(AudioSourceTest, PlayAndStop) {
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWithAnEmptyOne) {
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(std::make_shared<const AudioClip>("Empty", std::vector<std::int16_t>{}, 1000));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ANewClipEndsThePlayOfTheOneBefore) {
    source.SetLoop(true);
    source.Play();
    // Even setting the same clip again ends the play, and the loop setting does not bring it back.
    source.SetClip(clip);
    EXPECT_FALSE(source.IsPlaying());
}

// A one-shot ends after the clip's length divided by its pitch, counted from its start sample.
struct EndCase {
    const char* name;
    float pitch;
    int startSample;
    float lastPlayingSecond;  // still playing here
    float endedSecond;        // and done here
};

class AudioSourceEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEndTest, AOneShotEndsAfterWhatIsLeftOfItAtItsPitch) {
    const EndCase& c = GetParam();
    source.SetPitch(c.pitch);
    source.SetTimeSamples(c.startSample);
    source.Play();
    Seconds(c.lastPlayingSecond);
    EXPECT_TRUE(source.IsPlaying());
    // Steps only the difference, since the time up to the first check has already passed.
    Seconds(c.endedSecond - c.lastPlayingSecond);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Ends, AudioSourceEndTest,
                         ::testing::Values(EndCase{"NormalPitch", 1.0f, 0, 0.96875f, 1.0f},
                                           EndCase{"OctaveUp", 2.0f, 0, 0.46875f, 0.5f},
                                           EndCase{"OctaveDown", 0.5f, 0, 1.96875f, 2.0f},
                                           EndCase{"FromTheMiddle", 1.0f, 500, 0.46875f, 0.5f},
                                           EndCase{"FromPastTheEnd", 1.0f, 5000, 0.0f, 0.015625f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, APitchChangedDuringAPlayAppliesToWhatIsLeft) {
    source.Play();
    Seconds(0.5f);
    source.SetPitch(0.5f);  // 500 samples left at 500 a second
    // The first half second used 500 samples. The other 500 last a full second at half pitch,
    // which is this step and the 0.03125 s after it.
    Seconds(0.96875f);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.03125f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnAndTheGamesTimeScaleDoesNotHoldIt) {
    source.SetLoop(true);
    source.Play();
    // Stops game time, so if the play followed scaled time it could not end further down once the
    // loop is switched off.
    engine.GetClock().timeScale = 0.0f;
    Seconds(10.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);  // the pass in progress is the last
    // Ten seconds are ten whole passes of the clip, so one more second is enough for the last pass
    // to run out.
    Seconds(1.0f);
    EXPECT_FALSE(source.IsPlaying());
}

// Silencing a source (disabling it or its object) keeps its settings; a looping play is heard
// again when it comes back, a one-shot is over.
struct SilenceCase {
    const char* name;
    bool byObject;
    bool loop;
};

class AudioSourceSilenceTest : public AudioSourceTest, public ::testing::WithParamInterface<SilenceCase> {
protected:
    // Silences the source in the way the case asks for, so that each test body covers both the
    // disabled component and the inactive object.
    void Silence(bool silent) {
        if (GetParam().byObject) {
            object.SetActive(!silent);
        } else {
            source.SetEnabled(!silent);
        }
    }
};

TEST_P(AudioSourceSilenceTest, ASilencedSourceKeepsItsSettingsAndOnlyALoopComesBack) {
    const SilenceCase& c = GetParam();
    source.SetLoop(c.loop);
    source.SetVolume(0.25f);
    source.SetPitch(1.1f);
    source.Play();
    Silence(true);
    EXPECT_FALSE(source.IsPlaying());
    // At pitch 1.1 the clip lasts about 0.91 s, so a one-shot would have time left after this
    // wait. If it does not come back, that is due to the silencing and not to its end.
    Seconds(0.25f);
    Silence(false);
    EXPECT_EQ(source.IsPlaying(), c.loop);
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.25f);
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.1f);
    EXPECT_EQ(source.GetLoop(), c.loop);
}

TEST_P(AudioSourceSilenceTest, APlayAskedForWhileSilencedWaitsOnlyForALoop) {
    const SilenceCase& c = GetParam();
    source.SetLoop(c.loop);
    Silence(true);
    // A play asked for while silenced is kept for a loop but dropped for a one-shot, so a late
    // sound effect does not go off when the source returns.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    Silence(false);
    EXPECT_EQ(source.IsPlaying(), c.loop);
}

INSTANTIATE_TEST_SUITE_P(Silences, AudioSourceSilenceTest,
                         ::testing::Values(SilenceCase{"DisabledLoop", false, true}, SilenceCase{"DisabledOneShot", false, false},
                                           SilenceCase{"InactiveLoop", true, true}, SilenceCase{"InactiveOneShot", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Volume and pitch may come from tuning data: out-of-range values are clamped and a value that
// is not a number leaves the setting as it was.
struct ClampCase {
    const char* name;
    float asked;
    float volume;
    float pitch;
};

class AudioSourceClampTest : public AudioSourceTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AudioSourceClampTest, VolumeAndPitchStayInTheirRanges) {
    const ClampCase& c = GetParam();
    // Valid starting values that differ from the limits: the NaN row expects exactly these two
    // back, which shows that the setting was left alone and not reset.
    source.SetVolume(0.5f);
    source.SetPitch(1.5f);
    source.SetVolume(c.asked);
    source.SetPitch(c.asked);
    EXPECT_FLOAT_EQ(source.GetVolume(), c.volume);
    EXPECT_FLOAT_EQ(source.GetPitch(), c.pitch);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AudioSourceClampTest,
    ::testing::Values(ClampCase{"InRange", 0.75f, 0.75f, 0.75f}, ClampCase{"NotANumber", kNaN, 0.5f, 1.5f},
                      ClampCase{"Negative", -1.0f, 0.0f, AudioSource::kMinPitch}, ClampCase{"Zero", 0.0f, 0.0f, AudioSource::kMinPitch},
                      ClampCase{"Huge", 1e30f, 1.0f, AudioSource::kMaxPitch},
                      ClampCase{"Infinite", kInfinity, 1.0f, AudioSource::kMaxPitch},
                      ClampCase{"NegativeInfinite", -kInfinity, 0.0f, AudioSource::kMinPitch}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, ANegativeStartSampleStartsAtTheBeginning) {
    source.SetTimeSamples(-20);
    EXPECT_EQ(source.GetTimeSamples(), 0);
    source.Play();
    // Almost a full second of play is left, which shows that the start was moved to sample 0 and
    // the play did not end early.
    Seconds(0.96875f);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
