#include "app/SoundPacer.h"

#include "platform/audio/AudioDevice.h"
#include "platform/loop/Engine.h"

namespace {

// The output's clock moves in whole mixing updates (a few milliseconds each).
constexpr double kPollSeconds = 0.001;
// An output whose clock stops (a device gone) must not hold the game for good.
constexpr double kMostWaitSeconds = 1.0;

}  // namespace

void SoundPacer::Wait() {
    const Platform::AudioDevice* output = m_Engine.GetAudio();
    std::optional<double> clock = output != nullptr ? output->Clock() : std::nullopt;
    if (!clock) {
        return;
    }
    const double gameTime = m_Engine.GetClock().unscaledTime;
    if (!m_Offset) {
        m_Offset = *clock - gameTime;
        return;
    }
    const double due = *m_Offset + gameTime;
    const double giveUpAt = m_Wall.Seconds() + kMostWaitSeconds;
    while (clock && *clock < due && m_Wall.Seconds() < giveUpAt) {
        m_Wall.Sleep(kPollSeconds);
        clock = output->Clock();
    }
}
