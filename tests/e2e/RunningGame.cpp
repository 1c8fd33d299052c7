/*
 * Follows one child process from outside: its output is read back from two files and its end is
 * collected with wait4. Wait, WaitFor and Kill all end in Reaped, which marks the child as
 * collected and builds the GameRun from the exit status, the resource usage and both files. After
 * that the system may give the pid to another process, so the destructor signals only a child not
 * yet reaped.
 */
#include "e2e/RunningGame.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Fine enough for a test that waits for a game to start or to refuse; a game's frame is shorter.
constexpr std::chrono::milliseconds kPollInterval{5};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

RunningGame::RunningGame(pid_t pid, std::filesystem::path outFile, std::filesystem::path errFile)
    : m_Pid(pid), m_OutFile(std::move(outFile)), m_ErrFile(std::move(errFile)) {}

RunningGame::~RunningGame() {
    if (!m_Reaped) {
        Kill();
    }
}

std::optional<std::string> RunningGame::WaitForLine(const std::string& start,
                                                    std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (const std::filesystem::path* file : {&m_OutFile, &m_ErrFile}) {
            const std::string text = ReadAll(*file);
            const std::size_t at = text.find(start);
            const std::size_t end = at == std::string::npos ? at : text.find('\n', at);
            if (end != std::string::npos) {
                // The newline has to be there already, so a line still being written is not
                // returned half done. With start "Saved " and text "Saved /a/b\n", at is 0 and end
                // is 10, and the 10 - 0 - 6 = 4 characters "/a/b" come back.
                return text.substr(at + start.size(), end - at - start.size());
            }
        }
        // Tested after both files were read, so even a zero timeout gets one look.
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

GameRun RunningGame::Wait() {
    int status = 0;
    rusage usage{};
    for (;;) {
        if (wait4(m_Pid, &status, 0, &usage) == m_Pid) {
            return Reaped(status, usage);
        }
        if (errno != EINTR) {
            return Reaped(std::nullopt);
        }
    }
}

std::optional<GameRun> RunningGame::WaitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        rusage usage{};
        // With WNOHANG a child that still runs gives 0, which matches neither branch below and
        // leads on to the deadline.
        const pid_t ended = wait4(m_Pid, &status, WNOHANG, &usage);
        if (ended == m_Pid) {
            return Reaped(status, usage);
        }
        if (ended < 0 && errno != EINTR) {
            return Reaped(std::nullopt);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

GameRun RunningGame::Kill() {
    ::kill(m_Pid, SIGKILL);
    return Wait();
}

void RunningGame::Signal(int signal) const { ::kill(m_Pid, signal); }

GameRun RunningGame::Reaped(std::optional<int> status, const rusage& usage) {
    m_Reaped = true;
    GameRun run;
    run.peakResidentKilobytes = usage.ru_maxrss;
    if (status) {
        // An exit with code 3 gives 3; an end by SIGKILL gives -9, so the two cannot be confused.
        run.exitCode = WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
    }
    run.out = ReadAll(m_OutFile);
    run.err = ReadAll(m_ErrFile);
    return run;
}
