/*
 * Runs the music component on a real audio source and flips the player's sound setting between
 * frames. After stepping, the tests read whether the source is playing and how often the clip has
 * been started. The start counts are static, so the fixture resets them before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "FeedbackTest.h"
#include "feedback/BackgroundMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundStarts.h"

using Korvel::Feedback::BackgroundMusic;

namespace {

// The music loop on its own object, started by its first frame.
class BackgroundMusicTest : public FeedbackTests::FeedbackTest {
protected:
    BackgroundMusicTest() {
        Platform::SoundStarts::Reset();
        source.SetClip(std::make_shared<const Platform::AudioClip>("Tune", std::vector<std::int16_t>(1000), 1000));
        music.m_AudioSource = source;
    }
    ~BackgroundMusicTest() override { Platform::SoundStarts::Reset(); }

    // The order of these three matters: the source and the music are added to the object while the
    // members initialise.
    Platform::GameObject& object = Platform::GameObject::Create("Music");
    Platform::AudioSource& source = object.AddComponent<Platform::AudioSource>();
    BackgroundMusic& music = object.AddComponent<BackgroundMusic>();
};

TEST_F(BackgroundMusicTest, TheLoopPlaysFromTheStartAndFollowsTheSoundSwitch) {
    Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.GetLoop());
    EXPECT_EQ(Platform::SoundStarts::Of("Tune"), 1);

    Settings().m_IsSoundOn = false;
    Step();
    EXPECT_FALSE(source.IsPlaying());

    Settings().m_IsSoundOn = true;
    Step();
    EXPECT_TRUE(source.IsPlaying()) << "the loop goes on once sound is back";
    EXPECT_EQ(Platform::SoundStarts::Of("Tune"), 2);
}

TEST_F(BackgroundMusicTest, WithSoundOffFromTheStartNothingIsHeardUntilItIsSwitchedOn) {
    Settings().m_IsSoundOn = false;
    Step(10);
    // A count of 0 also rules out a clip that was started and stopped again within the ten frames,
    // which IsPlaying alone would miss.
    EXPECT_EQ(Platform::SoundStarts::Of("Tune"), 0);
    EXPECT_FALSE(source.IsPlaying());

    Settings().m_IsSoundOn = true;
    Step();
    EXPECT_EQ(Platform::SoundStarts::Of("Tune"), 1);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
