#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

// An X server of the test's own, with no screen behind it (Xvfb), on a display number that the
// server picks itself among the free ones, so tests running at the same time never share one.
// Stopped, and its display freed, when this is dropped.
class XvfbServer {
public:
    struct Started {
        std::unique_ptr<XvfbServer> server;  // none when it could not start
        std::string error;                   // why, with what the server said
    };

    static bool IsInstalled();
    // A server whose one screen is `size` pixels; its messages go to a file in `scratch`.
    static Started Start(glm::ivec2 size, const std::filesystem::path& scratch);
    ~XvfbServer();

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& Display() const { return m_Display; }  // ":N", for DISPLAY

private:
    XvfbServer(pid_t pid, std::string display) : m_Pid(pid), m_Display(std::move(display)) {}

    pid_t m_Pid;
    std::string m_Display;
};
