/*
 * Checks when a coin's riding sound starts, stops and changes pitch, and then checks the sound
 * data itself. The fixture tests fill map 0 through Counts() before Begin(), wait until the coins
 * ride, and then drive them by hand through m_InPlatform, SplineStart and SplineEnd. Results are
 * read from the audio source each coin holds. The last two tests leave the track alone and look at
 * the authored coin prefab and its clip's samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/prefabs/CoinPrefabs.h"
#include "content/sounds/CoinSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/TrackFixture.h"

namespace TrackTests {
namespace {

using Korvel::Track::CoinController;

// Three coins of level 1, 2 and 3 on map 0 (so no merge), all riding once the test begins.
class CoinSoundTest : public TestSupport::TrackTest {
protected:
    void BeginRiding() {
        Counts() = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        Begin();
        RunUntilAllRide();
        // The tests index the riding coins 0 to 2, so the count is settled first. A failed ASSERT
        // returns from this helper only.
        ASSERT_EQ(Track().m_ActiveCoins.size(), 3u);
    }

    static Platform::AudioSource& SoundOf(const Platform::Ref<CoinController>& coin) { return *coin->m_AudioSource; }

    // One flag per coin in m_AllCoins order, riding and waiting alike, so a coin added during a
    // test adds a fourth flag.
    std::vector<bool> Playing() {
        std::vector<bool> playing;
        for (const auto& coin : Track().m_AllCoins) {
            playing.push_back(coin->m_AudioSource->IsPlaying());
        }
        return playing;
    }

    // The track's activation steps, as when the player comes back to this map.
    void ShowTrackAgain() {
        Track().GetGameObject().SetActive(false);
        Track().GetGameObject().SetActive(true);
    }

    // Only writes the player's setting. The coins pick it up as frames run, so a test steps once
    // before it looks at the sources.
    void SetSoundOn(bool on) { player->m_Data.m_Settings.m_IsSoundOn = on; }
};

TEST_F(CoinSoundTest, CoinsRideSilentUntilTheyAreOnThePlatform) {
    BeginRiding();
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false}));
}

TEST_F(CoinSoundTest, ShowingTheTrackStartsTheSoundOfTheRidingCoinsOnThePlatformOnly) {
    BeginRiding();
    // The middle coin stays unmarked, so starting every riding coin, or just the first, would
    // fail.
    Track().m_ActiveCoins[0]->m_InPlatform = true;
    Track().m_ActiveCoins[2]->m_InPlatform = true;
    ShowTrackAgain();
    EXPECT_EQ(Playing(), (std::vector<bool>{true, false, true}));
}

TEST_F(CoinSoundTest, ACoinWaitingInTheStockIsNotStartedEvenMarkedOnThePlatform) {
    Counts() = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    RunUntilAllRide();
    Track().AddCoin(2);
    ASSERT_EQ(Track().m_DeActiveCoins.size(), 1u);
    Track().m_DeActiveCoins[0]->m_InPlatform = true;
    // With the mark set by hand, waiting in the stock is all that can keep this coin silent.
    Track().SoundChecker();
    EXPECT_FALSE(SoundOf(Track().m_DeActiveCoins[0]).IsPlaying());
}

TEST_F(CoinSoundTest, ACoinIsHeardFromWhenItEntersThePlatformAndKeepsItsLoopGoing) {
    BeginRiding();
    Platform::AudioSource& sound = SoundOf(Track().m_ActiveCoins[1]);
    Track().m_ActiveCoins[1]->SplineStart();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.GetLoop());
    Track().m_ActiveCoins[1]->SplineEnd();
    Run(3.0f);
    EXPECT_TRUE(sound.IsPlaying()) << "leaving the platform does not stop the ride's sound";
}

TEST_F(CoinSoundTest, SpeedingUpRaisesTheRidingPitchAndSlowingDownLowersIt) {
    BeginRiding();
    for (const auto& coin : Track().m_ActiveCoins) {
        EXPECT_FLOAT_EQ(SoundOf(coin).GetPitch(), 1.0f);
    }
    Track().SpeedUp(DefaultSpeed() * 2.0f);
    for (const auto& coin : Track().m_ActiveCoins) {
        EXPECT_FLOAT_EQ(SoundOf(coin).GetPitch(), 1.1f);
    }
    Track().SpeedDown(DefaultSpeed());
    // The speed is back at its default, yet the pitch is 0.9 and not the 1.0 the ride began with.
    for (const auto& coin : Track().m_ActiveCoins) {
        EXPECT_FLOAT_EQ(SoundOf(coin).GetPitch(), 0.9f);
    }
}

// The sound switch: turned off, every coin (riding or waiting) silences its source within the
// frame; turned on, they come back, and the coins that were humming hum again.
TEST_F(CoinSoundTest, TheSoundSwitchSilencesEveryCoinWithinTheFrameAndBringsThemBack) {
    BeginRiding();
    // The fourth coin waits in the stock and gets no SplineStart below, which is why its flag
    // stays false to the end.
    Track().AddCoin(4);
    for (const auto& coin : Track().m_ActiveCoins) {
        coin->SplineStart();
    }
    SetSoundOn(false);
    Step(1);
    for (const auto& coin : Track().m_AllCoins) {
        EXPECT_FALSE(SoundOf(coin).IsEnabled());
        EXPECT_FALSE(SoundOf(coin).IsPlaying());
    }
    // More frames with the switch off show that nothing restarts a source meanwhile.
    Step(5);
    EXPECT_EQ(Playing(), (std::vector<bool>{false, false, false, false}));

    SetSoundOn(true);
    Step(1);
    for (const auto& coin : Track().m_AllCoins) {
        EXPECT_TRUE(SoundOf(coin).IsEnabled());
    }
    EXPECT_EQ(Playing(), (std::vector<bool>{true, true, true, false})) << "the waiting coin has not been started";
}

TEST_F(CoinSoundTest, ACoinReachingThePlatformWhileTheSoundIsOffIsHeardOnceItIsOn) {
    BeginRiding();
    SetSoundOn(false);
    Step(1);
    Track().m_ActiveCoins[0]->SplineStart();
    EXPECT_FALSE(SoundOf(Track().m_ActiveCoins[0]).IsPlaying());
    // SplineStart is not called again: the coin has to catch up on its own within the next frame.
    SetSoundOn(true);
    Step(1);
    EXPECT_TRUE(SoundOf(Track().m_ActiveCoins[0]).IsPlaying());
}

// The level scenes' coin: a looping riding sound that waits for the track, shared by all coins.
TEST_F(CoinSoundTest, TheAuthoredCoinCarriesAQuietSeamlessLoopSharedByEveryCoin) {
    Content::RegisterTrackPrefabs(engine.GetPrefabs());
    Platform::GameObject* first = engine.GetPrefabs().Instantiate(Content::kCoinPrefab);
    Platform::GameObject* second = engine.GetPrefabs().Instantiate(Content::kCoinPrefab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto& coin = *first->GetComponent<CoinController>();
    ASSERT_TRUE(coin.m_AudioSource);
    const Platform::AudioSource& sound = *coin.m_AudioSource;
    EXPECT_EQ(&sound.GetGameObject(), first);
    EXPECT_TRUE(sound.GetLoop());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_LT(sound.GetVolume(), 0.5f);
    EXPECT_EQ(sound.GetClip(), second->GetComponent<CoinController>()->m_AudioSource->GetClip());

    // This holds only if RidingSound() hands out the same clip on each call.
    EXPECT_EQ(sound.GetClip(), Content::RidingSound());
}

TEST(RidingSoundTest, TheHumIsShortQuietAndJoinsItsEndToItsStartWithoutAClick) {
    const std::vector<std::int16_t>& samples = Content::RidingSound()->GetSamples();
    ASSERT_GT(samples.size(), 2u);
    EXPECT_LE(Content::RidingSound()->GetLength(), 2.0f);
    int peak = 0;
    int steepest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Widening to int first keeps the lowest sample in range: -32768 becomes 32768, which 16
        // bits cannot hold.
        peak = std::max(peak, std::abs(int{samples[i]}));
        if (i > 0) {
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
    }
    // Pure silence would pass both checks below, so it is ruled out here.
    EXPECT_GT(peak, 0);
    EXPECT_LE(peak, INT16_MAX / 3);
    // Looping makes last-to-first one more step between samples. If the steepest step inside is
    // 300, a seam of 250 passes and one of 900 fails.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
}

}  // namespace
}  // namespace TrackTests
