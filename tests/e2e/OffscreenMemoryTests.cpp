#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

// Offscreen frames are never shown, so nothing but the game's own flush hands them to the
// driver; a run that kept them grew by tens of megabytes a second of play.
constexpr double kShortSeconds = 3.0;
constexpr double kLongSeconds = 20.0;
// Room for what a longer game legitimately holds more of (coins bought by no one here, logs,
// allocator slack), far below what a second of kept frames costs.
constexpr double kGrowthAllowed = 1.15;
constexpr long kSlackKilobytes = 16 * 1024;

long PeakResidentOfOffscreenRun(double seconds) {
    const ScratchFolder scratch;
    GameProcess game(scratch.Path());
    game.HideDisplay();
    // The sanitizers' quarantine holds every freed block for a while; keeping it small lets the
    // comparison see the game's memory rather than the checker's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    game.SetEnvironment("ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=8");
    const GameRun run = game.Run({"--offscreen", "--seconds", std::to_string(seconds), "--data-dir",
                                  (scratch.Path() / "data").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.peakResidentKilobytes;
}

}  // namespace

TEST(OffscreenMemoryTests, ALongerRunHoldsAboutAsMuchMemoryAsAShortOne) {
    const long shortRun = PeakResidentOfOffscreenRun(kShortSeconds);
    const long longRun = PeakResidentOfOffscreenRun(kLongSeconds);
    ASSERT_GT(shortRun, 0);
    EXPECT_LE(static_cast<double>(longRun), static_cast<double>(shortRun) * kGrowthAllowed + kSlackKilobytes)
        << "peak resident memory: " << shortRun / 1024 << " MB after " << kShortSeconds << " s, " << longRun / 1024
        << " MB after " << kLongSeconds << " s of offscreen play";
}
