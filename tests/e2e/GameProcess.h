#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class RunningGame;

// What a run of the built game left behind.
struct GameRun {
    int exitCode = -1;  // the signal number, negated, when the game was killed
    std::string out;
    std::string err;
    // The game process's peak resident memory, as the system counted it for the reaped child.
    long peakResidentKilobytes = 0;
};

// Runs the built `spiralmint` as a player's shell would, with its output captured in files of a
// scratch folder (pipes would need a reader per stream to avoid a full pipe stalling the game).
class GameProcess {
public:
    explicit GameProcess(std::filesystem::path scratch) : m_Scratch(std::move(scratch)) {}

    // Variables mapped to nullopt are removed from the child's environment, others set.
    void SetEnvironment(const std::string& name, std::optional<std::string> value);
    // Removes what tells SDL where a display is, so the child sees a machine without one.
    void HideDisplay();

    GameRun Run(const std::vector<std::string>& args) const;
    // Starts the game and returns at once, for tests that kill it or run another beside it.
    // Each game running at the same time needs a GameProcess of its own scratch folder.
    RunningGame Start(const std::vector<std::string>& args) const;

private:
    std::vector<std::string> ChildEnvironment() const;

    std::filesystem::path m_Scratch;
    std::map<std::string, std::optional<std::string>> m_Environment;
};
