#include "app/web/BrowserLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <string>
#include <utility>

#include "platform/render/GlWindow.h"

extern "C" {
// web/library.js
void spiralmint_first_frame();
void spiralmint_resume_audio_on_gestures();
}

void BrowserLoop::Start(std::unique_ptr<Platform::GlWindow> window, std::unique_ptr<GameSession> session,
                        WindowRunner::Plan plan) {
    // Lives as long as the page: the browser calls it back until the page closes.
    auto* loop = new BrowserLoop(std::move(window), std::move(session), std::move(plan));
    emscripten_set_visibilitychange_callback(
        loop, false, [](int, const EmscriptenVisibilityChangeEvent*, void* self) -> EM_BOOL {
            static_cast<BrowserLoop*>(self)->VisibilityChanged();
            return false;
        });
    spiralmint_resume_audio_on_gestures();
    // No simulated endless loop: main() returns normally and nothing on its stack is needed.
    emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserLoop*>(self)->Frame(); }, loop, 0, false);
}

BrowserLoop::BrowserLoop(std::unique_ptr<Platform::GlWindow> window, std::unique_ptr<GameSession> session,
                         WindowRunner::Plan plan)
    : m_Window(std::move(window)), m_Session(std::move(session)) {
    m_Runner = std::make_unique<WindowRunner>(*m_Window, m_Session->GetEngine(), m_Session->GetEventSystem(),
                                              std::move(plan));
    m_Runner->Begin();
}

void BrowserLoop::Frame() {
    if (!m_Running) {
        return;
    }
    if (!m_Runner->Step()) {
        Stop();
        return;
    }
    if (!m_FrameShown) {
        m_FrameShown = true;
        spiralmint_first_frame();
    }
}

// SDL has queued the page's change of visibility just before this (its handler came first):
// handled now, the game saves while the page can still write.
void BrowserLoop::VisibilityChanged() {
    if (m_Running && m_Runner->PumpEvents()) {
        Stop();
    }
}

void BrowserLoop::Stop() {
    m_Running = false;
    emscripten_cancel_main_loop();
    std::string error;
    if (!m_Runner->End(error)) {
        std::cerr << "spiralmint: " << error << "\n";
    }
    if (const std::optional<std::string> failure = m_Session->FinishSaving()) {
        std::cerr << "spiralmint: the last save did not reach the browser's storage: " << *failure << "\n";
    }
}
