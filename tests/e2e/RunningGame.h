#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "e2e/GameProcess.h"

// A game started by GameProcess::Start and not yet reaped. One still running when this is
// dropped is killed, so a failed check never leaves a game playing on after the test.
class RunningGame {
public:
    RunningGame(pid_t pid, std::filesystem::path outFile, std::filesystem::path errFile);
    ~RunningGame();

    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    GameRun Wait();
    // What the game left if it ended within `timeout`; none while it still runs.
    std::optional<GameRun> WaitFor(std::chrono::milliseconds timeout);
    // SIGKILL: the game gets no chance to finish a save or to clean up.
    GameRun Kill();
    // Sends `signal` (SIGINT, SIGTERM...) and returns at once; Wait reaps the game.
    void Signal(int signal) const;
    pid_t Pid() const { return m_Pid; }
    // The rest of the first line that starts with `start` on either output, once the game has
    // written it within `timeout`; none if it has not.
    std::optional<std::string> WaitForLine(const std::string& start, std::chrono::milliseconds timeout) const;

private:
    // No status when the child could not be waited for; the run then keeps its unknown exit code.
    GameRun Reaped(std::optional<int> status, const rusage& usage = {});

    pid_t m_Pid;
    bool m_Reaped = false;
    std::filesystem::path m_OutFile;
    std::filesystem::path m_ErrFile;
};
