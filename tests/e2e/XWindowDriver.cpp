#include "e2e/XWindowDriver.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace {

constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr std::chrono::milliseconds kSearchInterval{100};
// A move every couple of frames at 60 a second, so the game sees the drag as a finger's.
constexpr double kDragStepSeconds = 0.03;

// Runs a shell command and returns what it printed, or none when it failed.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char buffer[256];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, read);
    }
    return pclose(pipe) == 0 ? std::optional<std::string>(text) : std::nullopt;
}

// Moves are sent without --sync, which waits for the pointer to move and so never returns when
// it is already there; the server takes one client's requests in order anyway.
std::string Point(glm::vec2 point) {
    return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
}

// A request about a window that has just gone (the game quit meanwhile) is an error that Xlib's
// default handler answers by ending the test program; the test's own checks say what went wrong.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool XWindowDriver::IsInstalled() { return access(kXdotool, X_OK) == 0; }

void XWindowDriver::DisplayCloser::operator()(_XDisplay* display) const { XCloseDisplay(display); }

std::optional<XWindowDriver> XWindowDriver::Find(const std::string& display, const std::string& title,
                                                 std::chrono::seconds timeout) {
    XSetErrorHandler(IgnoreError);
    std::unique_ptr<_XDisplay, DisplayCloser> connection(XOpenDisplay(display.c_str()));
    if (!connection) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // --onlyvisible: SDL makes the window before it maps it, and a click on it then is lost.
        if (const auto found = Output("DISPLAY=" + display + " " + std::string(kXdotool) + " search --onlyvisible --name '^" + title + "$' 2>/dev/null")) {
            unsigned long window = 0;
            if (std::istringstream(*found) >> window) {
                return XWindowDriver(display, window, std::move(connection));
            }
        }
        std::this_thread::sleep_for(kSearchInterval);
    }
    return std::nullopt;
}

bool XWindowDriver::Xdotool(const std::string& arguments) const {
    return Output("DISPLAY=" + m_Display + " " + kXdotool + " " + arguments + " 2>&1").has_value();
}

bool XWindowDriver::Click(glm::vec2 point) const {
    return Xdotool("mousemove --window " + std::to_string(m_Window) + " " + Point(point) + " click 1");
}

bool XWindowDriver::Drag(glm::vec2 from, glm::vec2 to, int steps) const {
    const std::string window = std::to_string(m_Window);
    std::string chain = "mousemove --window " + window + " " + Point(from) + " mousedown 1";
    for (int step = 1; step <= steps; ++step) {
        const glm::vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        chain += " sleep " + std::to_string(kDragStepSeconds) + " mousemove --window " + window + " " + Point(at);
    }
    return Xdotool(chain + " sleep " + std::to_string(kDragStepSeconds) + " mouseup 1");
}

bool XWindowDriver::Resize(glm::ivec2 size) const {
    const std::string window = std::to_string(m_Window);
    return Xdotool("windowmove " + window + " 0 0 windowsize " + window + " " + std::to_string(size.x) + " " +
                   std::to_string(size.y));
}

bool XWindowDriver::Minimise() const {
    TakeFocusAway();
    return Xdotool("windowunmap --sync " + std::to_string(m_Window));
}

bool XWindowDriver::Restore() const {
    const bool mapped = Xdotool("windowmap --sync " + std::to_string(m_Window));
    Focus();
    return mapped;
}

void XWindowDriver::TakeFocusAway() const {
    XSetInputFocus(m_Connection.get(), None, RevertToNone, CurrentTime);
    XSync(m_Connection.get(), False);
}

void XWindowDriver::Focus() const {
    XSetInputFocus(m_Connection.get(), m_Window, RevertToPointerRoot, CurrentTime);
    XSync(m_Connection.get(), False);
}

void XWindowDriver::RequestClose() const {
    Display* display = m_Connection.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_Window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, m_Window, False, NoEventMask, &event);
    XSync(display, False);
}
