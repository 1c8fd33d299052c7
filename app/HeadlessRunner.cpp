/*
 * Steps the engine in one blocking loop and shuts it down when the loop ends.
 */
#include "app/HeadlessRunner.h"

#include "app/StopSignal.h"
#include "platform/loop/Engine.h"

void HeadlessRunner::Run() {
    std::int64_t frames = 0;
    // Tested before each frame, so a limit of 0 frames runs none.
    while (!m_Limit.Reached(frames, m_Engine.GetClock().time) && !m_Engine.IsQuitRequested() &&
           StopSignal::Received() == 0) {
        m_Engine.Frame(m_FrameTime);
        if (m_AfterFrame) {
            m_AfterFrame();
        }
        ++frames;
    }
    m_Engine.Shutdown();
}
