#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "e2e/GameProcess.h"
#include "e2e/RunningGame.h"
#include "support/ScratchFolder.h"

namespace {

using ::testing::HasSubstr;

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size from the IHDR chunk, which every PNG starts with right after its signature.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) {
        return std::nullopt;
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), header) ||
        std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    auto bigEndian = [&header](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return PngSize{bigEndian(16), bigEndian(20)};
}

class RunModeTests : public ::testing::Test {
protected:
    RunModeTests() : m_Game(m_Scratch.Path()) { m_Game.HideDisplay(); }

    // Inside the scratch folder but not yet there: the game must make it.
    std::filesystem::path DataDir() const { return m_Scratch.Path() / "data"; }

    ScratchFolder m_Scratch;
    GameProcess m_Game;
};

TEST_F(RunModeTests, HeadlessRunsItsFramesAndQuitsCleanly) {
    const GameRun run = m_Game.Run({"--headless", "--frames", "120", "--data-dir", DataDir()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(DataDir()));
}

TEST_F(RunModeTests, AnUnusableDataFolderIsAClearErrorNotACrash) {
    std::ofstream(m_Scratch.Path() / "taken") << "a file, not a folder";
    const GameRun run = m_Game.Run(
        {"--headless", "--frames", "1", "--data-dir", m_Scratch.Path() / "taken" / "data"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("--data-dir"));
}

TEST_F(RunModeTests, HeadlessStopsAfterItsGameSeconds) {
    const GameRun run =
        m_Game.Run({"--headless", "--seconds", "2", "--fps", "30", "--data-dir", DataDir()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(RunModeTests, OffscreenRendersWithoutADisplay) {
    const GameRun run = m_Game.Run({"--offscreen", "--frames", "60", "--data-dir", DataDir()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(RunModeTests, OffscreenSavesTheScreenshotAskedFor) {
    const std::filesystem::path screenshot = m_Scratch.Path() / "last frame.png";
    const GameRun run = m_Game.Run(
        {"--offscreen", "--frames", "10", "--screenshot", screenshot, "--data-dir", DataDir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<PngSize> size = ReadPngSize(screenshot);
    ASSERT_TRUE(size) << screenshot << " is not a PNG";
    EXPECT_EQ(size->width, 540u);
    EXPECT_EQ(size->height, 960u);
}

// A script played offscreen takes pictures where it says, of the game as it stands then, at the
// window's size; headless there is nothing to take, and the line says how to get one.
TEST_F(RunModeTests, AnOffscreenScriptTakesItsScreenshotsAndAHeadlessOneSaysWhyNot) {
    const std::filesystem::path script = m_Scratch.Path() / "play.txt";
    const std::filesystem::path first = m_Scratch.Path() / "first.png";
    const std::filesystem::path tapped = m_Scratch.Path() / "tapped.png";
    std::ofstream(script) << "frames 5\nscreenshot " << first.string() << "\ntap\nframes 3\nscreenshot " << tapped.string()
                          << "\n";
    const GameRun run = m_Game.Run({"--offscreen", "--window", "360x640", "--script", script, "--data-dir", DataDir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const auto& picture : {first, tapped}) {
        const std::optional<PngSize> size = ReadPngSize(picture);
        ASSERT_TRUE(size) << picture << " is not a PNG";
        EXPECT_EQ(size->width, 360u);
        EXPECT_EQ(size->height, 640u);
    }

    const GameRun headless = m_Game.Run({"--script", script, "--data-dir", DataDir()});
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_THAT(headless.err, HasSubstr("script line 2: screenshot needs a drawn frame, and a headless run draws none; "
                                        "run the script with --offscreen"));
}

// The run is played out; only the picture is lost, and the exit code says so.
TEST_F(RunModeTests, AScreenshotThatCannotBeWrittenIsOneErrorLineAndAFailedRun) {
    const std::filesystem::path screenshot = m_Scratch.Path() / "no such folder" / "shot.png";
    const GameRun run = m_Game.Run(
        {"--offscreen", "--frames", "2", "--screenshot", screenshot, "--data-dir", DataDir()});
    EXPECT_EQ(run.exitCode, 1);
    const std::string error = "spiralmint: could not write " + screenshot.string();
    EXPECT_THAT(run.err, HasSubstr(error));
    EXPECT_EQ(run.err.find(error), run.err.rfind(error)) << "said once: " << run.err;
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "data.json")) << "the game still saved on the way out";
}

// An output path where a pipe or a device stands: the game neither waits on it nor replaces it,
// says so, and ends by itself (a screenshot that cannot be written fails the run, a layout
// report that cannot be written is a warning).
TEST_F(RunModeTests, AnOutputThatIsNoFileIsRefusedAndTheRunEndsByItself) {
    const std::filesystem::path pipe = m_Scratch.Path() / "pipe";
    const std::filesystem::path device = m_Scratch.Path() / "device";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", device);
    struct Case {
        const char* option;
        std::filesystem::path path;
        int exitCode;
        const char* said;
    };
    for (const Case& c : {Case{"--screenshot", pipe, 1, "spiralmint: could not write "},
                          Case{"--screenshot", device, 1, "spiralmint: could not write "},
                          Case{"--layout", pipe, 0, "spiralmint: warning: --layout: "},
                          Case{"--layout", device, 0, "spiralmint: warning: --layout: "}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.path.string());
        RunningGame game = m_Game.Start({"--offscreen", "--frames", "40", c.option, c.path, "--data-dir", DataDir()});
        std::optional<GameRun> run = game.WaitFor(std::chrono::seconds(60));
        if (!run) {
            game.Kill();
            FAIL() << "the run hangs on the output";
        }
        EXPECT_EQ(run->exitCode, c.exitCode) << run->err;
        const std::string said = c.said + std::string(c.option == std::string("--layout") ? "" : c.path.string());
        EXPECT_THAT(run->err, HasSubstr(said));
        EXPECT_EQ(run->err.find(said), run->err.rfind(said)) << "said once: " << run->err;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

// With no display the window mode says so in one line, plays briefly offscreen and leaves a
// screenshot, so a first run shows something on any machine. SDL is held to X11 here: with the
// display variables gone, X11 is certain to fail even where a Wayland socket would answer.
TEST_F(RunModeTests, WindowWithoutDisplayFallsBackToAnOffscreenScreenshot) {
    m_Game.SetEnvironment("SDL_VIDEODRIVER", "x11");
    // Under AddressSanitizer, LeakSanitizer's own thread tracer crashes at the exit of this run
    // when the game is started from the test program (not from a shell) after SDL's failed X11
    // probe; the leak check of the same code runs in the headless and offscreen tests.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    m_Game.SetEnvironment("ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0");
    const GameRun run = m_Game.Run({"--frames", "10", "--data-dir", DataDir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("running briefly offscreen instead"));
    const std::filesystem::path screenshot = DataDir() / "screenshot.png";
    EXPECT_THAT(run.out, HasSubstr("screenshot saved to " + screenshot.string()));
    const std::optional<PngSize> size = ReadPngSize(screenshot);
    ASSERT_TRUE(size) << screenshot << " is not a PNG";
    EXPECT_EQ(size->width, 540u);
    EXPECT_EQ(size->height, 960u);
}

}  // namespace
