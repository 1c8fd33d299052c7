#pragma once

#include <memory>

#include "app/GameSession.h"
#include "app/WindowRunner.h"

namespace Platform {
class GlWindow;
}

// Hosts the game in a web page, where the browser owns the frame loop: the game's frames are
// stepped at the browser's animation frames (paced by the display; none while the page is
// hidden), and what the game lives on stays alive after main() returns, until the page closes.
// The page going out of sight is the game's background: its events are handled the moment it
// happens, so the save is written and sent to storage before the browser stops the page.
class BrowserLoop {
public:
    // Starts the loop and returns at once; the game then lives on in the page.
    static void Start(std::unique_ptr<Platform::GlWindow> window, std::unique_ptr<GameSession> session,
                      WindowRunner::Plan plan);

private:
    BrowserLoop(std::unique_ptr<Platform::GlWindow> window, std::unique_ptr<GameSession> session,
                WindowRunner::Plan plan);

    void Frame();
    void VisibilityChanged();
    // The game quit or its limit came: its last save is waited for and reported.
    void Stop();

    std::unique_ptr<Platform::GlWindow> m_Window;
    std::unique_ptr<GameSession> m_Session;
    std::unique_ptr<WindowRunner> m_Runner;
    bool m_Running = true;
    bool m_FrameShown = false;
};
