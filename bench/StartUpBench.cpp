// How soon the game is there, from exec to exit of a whole process: a headless run of two frames
// (what every test, script and autoplay run pays before it plays; aim: 20 ms median) and an
// offscreen run that draws its first frame and quits (an upper bound of the first drawn frame:
// it also tears down; aim: 80 ms median). Each repetition is one start; the medians count.
// The game runs on one data folder, so after the first start it loads a save, as a player's does.
// STARTUP_BENCH_GAME=FILE measures another build of the game (an older one, to compare in turns).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "spiral-startupbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary data folder");
        }
        m_Path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Runs the game with `options` (its output to /dev/null) and answers its exit status.
int RunGame(const std::vector<std::string>& options) {
    const char* other = std::getenv("STARTUP_BENCH_GAME");
    std::vector<std::string> words{other != nullptr && other[0] != '\0' ? other : SPIRAL_GAME_BINARY};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Measure(benchmark::State& state, const std::vector<std::string>& mode) {
    const ScratchFolder folder;
    std::vector<std::string> options = mode;
    options.insert(options.end(), {"--data-dir", folder.Path().string()});
    for (auto _ : state) {
        if (const int status = RunGame(options); status != 0) {
            state.SkipWithError(("the game exited with " + std::to_string(status)).c_str());
            return;
        }
    }
}

void BM_HeadlessStartToExit(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "2"});
}

void BM_OffscreenFirstFrameToExit(benchmark::State& state) {
    Measure(state, {"--offscreen", "--frames", "1"});
}

}  // namespace

BENCHMARK(BM_HeadlessStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true);
BENCHMARK(BM_OffscreenFirstFrameToExit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true);
