/*
 * Forwards the static calls to the Application object owned by the running engine, so settings and
 * listeners last only as long as that engine. With no engine running, each call throws
 * std::logic_error from Engine::Current.
 */
#include "platform/loop/Application.h"

#include "platform/loop/Engine.h"

namespace Platform {

namespace {

Application& App() { return Engine::Current().GetApplication(); }

}  // namespace

// The reference points into the engine's own object: it shows later changes of the path and must
// not be kept past the engine.
const std::filesystem::path& Application::PersistentDataPath() { return App().m_PersistentDataPath; }

void Application::SetPersistentDataPath(std::filesystem::path path) { App().m_PersistentDataPath = std::move(path); }

bool Application::FlushesSaves() { return App().m_FlushesSaves; }

void Application::SetFlushesSaves(bool flush) { App().m_FlushesSaves = flush; }

bool Application::SavesInBackground() { return App().m_SavesInBackground; }

void Application::SetSavesInBackground(bool background) { App().m_SavesInBackground = background; }

Application::ListenerId Application::SubscribeLowMemory(LowMemoryListener listener) {
    Application& app = App();
    // Ids count up and are not reused, so a stale id cannot remove a later listener.
    const ListenerId id = app.m_NextId++;
    app.m_LowMemoryListeners.push_back({id, std::move(listener)});
    return id;
}

void Application::UnsubscribeLowMemory(ListenerId id) {
    std::erase_if(App().m_LowMemoryListeners, [id](const Entry& entry) { return entry.id == id; });
}

void Application::NotifyLowMemory() {
    const auto listeners = App().m_LowMemoryListeners;  // a listener may unsubscribe itself
    for (const Entry& entry : listeners) {
        entry.listener();
    }
}

int Application::TargetFrameRate() { return App().m_TargetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().m_TargetFrameRate = fps; }
bool Application::BatteryMode() { return App().m_BatteryMode; }
void Application::SetBatteryMode(bool on) { App().m_BatteryMode = on; }
void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace Platform
