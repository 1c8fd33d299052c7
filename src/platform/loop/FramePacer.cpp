/*
 * Turns readings of the real clock into game steps and waits; the step is measured from
 * m_FrameStart and the wait from m_Due, separately.
 */
#include "platform/loop/FramePacer.h"

#include <algorithm>

#include "platform/loop/RealClock.h"

namespace Platform {

int FramePacer::FrameRate(int asked, bool batteryMode) {
    const int rate = asked > 0 ? std::clamp(asked, kLeastFrameRate, kMostFrameRate) : kDefaultFrameRate;
    return batteryMode ? std::min(rate, kBatteryFrameRate) : rate;
}

FramePacer::FramePacer(RealClock& clock) : m_Clock(clock), m_FrameStart(clock.Seconds()), m_Due(m_FrameStart) {}

float FramePacer::BeginFrame() {
    const double now = m_Clock.Seconds();
    const double step = std::clamp(now - m_FrameStart, 0.0, static_cast<double>(kLongestStep));
    m_FrameStart = now;
    return static_cast<float>(step);
}

void FramePacer::WaitForNextFrame(int fps) {
    const double period = 1.0 / static_cast<double>(std::max(fps, 1));
    const double now = m_Clock.Seconds();
    const double due = m_Due + period;
    // At 50 fps with a frame due at 100 ms, arriving at 110 keeps 100, so the following one is due
    // at 120; arriving at 125 restarts the count from 125.
    m_Due = now - due > period ? now : due;
    if (m_Due > now) {
        m_Clock.Sleep(m_Due - now);
    }
}

void FramePacer::Resume() {
    m_FrameStart = m_Clock.Seconds();
    m_Due = m_FrameStart;
}

}  // namespace Platform
