/*
 * Starts the game binary as a child process and hands its process id and output files to a
 * RunningGame. Overrides gathered by SetEnvironment are merged with the test's own environment at
 * each Start, so they must be set before it and leave games already started untouched. Run is
 * Start followed by a blocking Wait.
 */
#include "e2e/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>

#include <cstring>
#include <stdexcept>

#include "e2e/RunningGame.h"

extern char** environ;

namespace {

// The pointers borrow the strings' buffers, so `texts` must outlive them unchanged; the closing
// null marks the end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

void GameProcess::SetEnvironment(const std::string& name, std::optional<std::string> value) {
    m_Environment[name] = std::move(value);
}

void GameProcess::HideDisplay() {
    SetEnvironment("DISPLAY", std::nullopt);
    SetEnvironment("WAYLAND_DISPLAY", std::nullopt);
}

std::vector<std::string> GameProcess::ChildEnvironment() const {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        // Overridden names are skipped here, so a set one appears once and a nullopt one not at
        // all: "DISPLAY=:0" is looked up as "DISPLAY".
        if (!m_Environment.contains(text.substr(0, text.find('=')))) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : m_Environment) {
        if (value) {
            entries.push_back(name + "=" + *value);
        }
    }
    return entries;
}

GameRun GameProcess::Run(const std::vector<std::string>& args) const {
    return Start(args).Wait();
}

RunningGame GameProcess::Start(const std::vector<std::string>& args) const {
    const std::filesystem::path outFile = m_Scratch / "stdout.txt";
    const std::filesystem::path errFile = m_Scratch / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);

    // By convention the first argument is the program itself, so the caller's begin at index 1.
    std::vector<std::string> argv{SPIRAL_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = ChildEnvironment();
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, SPIRAL_BINARY, &actions, nullptr, argvPointers.data(),
                                    envpPointers.data());
    // Destroyed before the check so that the throwing path releases it too.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // posix_spawn returns its error number, hence strerror of the result and not of errno.
        throw std::runtime_error(std::string("cannot start " SPIRAL_BINARY ": ") +
                                 std::strerror(spawned));
    }
    return RunningGame(pid, outFile, errFile);
}
