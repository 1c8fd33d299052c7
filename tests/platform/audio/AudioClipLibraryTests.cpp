/*
 * Checks that AudioClipLibrary gives back the registered clip itself, and that an unknown name
 * gives null with a single warning however often it is asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/log/LogType.h"
#include "support/EngineFixture.h"

namespace {

class AudioClipLibraryTest : public TestSupport::EngineTest {
protected:
    // The library is reached through static calls, so clips left by another test could be found
    // here; clearing before and after keeps the tests independent of their order.
    AudioClipLibraryTest() { Platform::AudioClipLibrary::Clear(); }
    ~AudioClipLibraryTest() override { Platform::AudioClipLibrary::Clear(); }
};

TEST_F(AudioClipLibraryTest, FindsARegisteredClipByItsName) {
    const auto chime = std::make_shared<const Platform::AudioClip>("Chime", std::vector<std::int16_t>(10), 1000);
    Platform::AudioClipLibrary::Register(chime);
    EXPECT_EQ(Platform::AudioClipLibrary::Find("Chime"), chime);
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 0);
}

TEST_F(AudioClipLibraryTest, AMissingClipIsSilentWithOneWarningPerName) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Platform::AudioClipLibrary::Find("Trumpet"), nullptr);
    }
    // Three lookups of "Trumpet" and one of an empty name leave the warning count at one.
    EXPECT_EQ(Platform::AudioClipLibrary::Find(""), nullptr) << "no clip authored: no warning";
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("'Trumpet'"));
}

}  // namespace
