#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct _XDisplay;

// Another process's window on an X display, driven as a player's desktop would: the pointer,
// sizes and mapping through xdotool (real X events, as a mouse makes them), focus and the
// close request (the title bar's close button) through Xlib. Positions are window points.
class XWindowDriver {
public:
    static bool IsInstalled();  // xdotool
    // Waits for a window titled `title`; none when it does not show within `timeout`.
    static std::optional<XWindowDriver> Find(const std::string& display, const std::string& title,
                                             std::chrono::seconds timeout);

    bool Click(glm::vec2 point) const;
    // Presses at `from`, moves to `to` in `steps` moves a frame or so apart, releases there.
    bool Drag(glm::vec2 from, glm::vec2 to, int steps) const;
    // To the screen's top-left corner, so a window of any size stays on the screen.
    bool Resize(glm::ivec2 size) const;
    // As a minimised window is: unmapped, and the focus gone with it.
    bool Minimise() const;
    bool Restore() const;
    void TakeFocusAway() const;
    void Focus() const;
    // The close request a window manager sends when the player closes the window.
    void RequestClose() const;

private:
    struct DisplayCloser {
        void operator()(_XDisplay* display) const;
    };

    XWindowDriver(std::string display, unsigned long window, std::unique_ptr<_XDisplay, DisplayCloser> connection)
        : m_Display(std::move(display)), m_Window(window), m_Connection(std::move(connection)) {}

    bool Xdotool(const std::string& arguments) const;

    std::string m_Display;
    unsigned long m_Window;  // the X window id
    std::unique_ptr<_XDisplay, DisplayCloser> m_Connection;
};
