/*
 * Starts Xvfb as a child process and learns its display number through a pipe. `Start` spawns the
 * server with the pipe's write end, waits for a complete line on the read end, and only then hands
 * out an object holding the process id and display name. Failures come back as text with no
 * server, and a child that was spawned but never became ready is stopped first. From then on the
 * object owns the process and ends it in its destructor.
 */
#include "e2e/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

// POSIX leaves this declaration to the program; it passes the test's own environment on to the
// server.
extern char** environ;

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
// A loaded machine may take a while to start a server; one that says nothing for this long is stuck.
constexpr int kStartTimeoutMilliseconds = 30000;
// The descriptor on which the server writes its display number once it accepts clients.
constexpr int kDisplayDescriptor = 3;

// A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The display number the server writes, a line, once it is ready; empty on silence or an end.
std::string ReadDisplayNumber(int descriptor) {
    std::string number;
    pollfd ready{descriptor, POLLIN, 0};
    char c = 0;
    // The timeout applies to each byte, not to the whole line. If the server ends, `poll` reports
    // the hang-up and `read` returns 0, so the loop stops without waiting it out.
    while (poll(&ready, 1, kStartTimeoutMilliseconds) > 0 && read(descriptor, &c, 1) == 1 && c != '\n') {
        number += c;
    }
    // A number cut off before its newline is discarded, as it may lack digits.
    return c == '\n' ? number : std::string();
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    // Waits until the server has really ended and reaps it, so no zombie remains; a wait
    // interrupted by a signal is taken up again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool XvfbServer::IsInstalled() { return access(kXvfb, X_OK) == 0; }

XvfbServer::Started XvfbServer::Start(glm::ivec2 size, const std::filesystem::path& scratch) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {nullptr, std::string("no pipe for Xvfb's display number: ") + std::strerror(errno)};
    }
    const std::filesystem::path log = scratch / "xvfb.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the order added. The read end may itself be descriptor 3, so closing it after
    // the copy would close the server's channel.
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_adddup2(&actions, channel[1], kDisplayDescriptor);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args{kXvfb,         "-displayfd", std::to_string(kDisplayDescriptor),
                                  "-nolisten",   "tcp",        "-screen",
                                  "0",           std::to_string(size.x) + "x" + std::to_string(size.y) + "x24"};
    // These pointers refer to the strings in `args`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, kXvfb, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the read end would never see the end of the pipe when the server dies,
    // and the wait would last the full timeout.
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        // `posix_spawn` returns its error number instead of setting `errno`.
        return {nullptr, std::string("cannot run ") + kXvfb + ": " + std::strerror(spawned)};
    }
    const std::string number = ReadDisplayNumber(channel[0]);
    close(channel[0]);
    if (number.empty()) {
        Stop(pid);
        return {nullptr, "Xvfb did not start within " + std::to_string(kStartTimeoutMilliseconds / 1000) +
                             " s; it said: " + ReadAll(log)};
    }
    // The constructor is private, so `std::make_unique` cannot call it.
    return {std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + number)), ""};
}

XvfbServer::~XvfbServer() { Stop(m_Pid); }
