/*
 * Turns a player away from a running game's real window and brings them back, once for each way of
 * leaving. The game is watched from outside through the layout file it writes, which carries its
 * pause flag, frame number and clock, and through the write time of its save. The layout read at
 * the pause is the baseline for the later checks, so the steps must stay in this order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "e2e/RealWindowTest.h"

namespace {

// Long enough that a game still stepped, or one that counted the time away, shows it plainly.
constexpr std::chrono::seconds kAway{3};
// What a resumed game may have played since its return when the test first reads it again.
constexpr double kMostStepAfterReturn = 1.5;

// One way of turning away and its matching return; `name` becomes part of the test's name, so it
// must be a valid, unique test name suffix.
struct AwayCase {
    const char* name;
    std::function<void(const XWindowDriver&)> leave;
    std::function<void(const XWindowDriver&)> back;
};

class WindowLifecycleTests : public RealWindowTest, public ::testing::WithParamInterface<AwayCase> {
protected:
    std::filesystem::file_time_type SavedAt() const {
        // With an error code the call does not throw when there is no save yet; it returns the
        // earliest possible time, so a first save still counts as newer.
        std::error_code error;
        return std::filesystem::last_write_time(DataDir() / "data.json", error);
    }
};

}  // namespace

TEST_P(WindowLifecycleTests, TurningAwaySavesAtOncePausesAndResumesWhereTheGameStood) {
    RunningGame game = m_Game.Start(WindowArgs());
    ASSERT_NO_FATAL_FAILURE(AttachWindow(game));
    const std::filesystem::file_time_type savedBefore = SavedAt();

    GetParam().leave(*m_Window);
    const std::optional<ShownLayout> away = WaitFor([](const ShownLayout& layout) { return layout.moment.paused; }, "the pause");
    ASSERT_TRUE(away);
    const std::filesystem::file_time_type savedOnLeaving = SavedAt();
    EXPECT_GT(savedOnLeaving, savedBefore) << "the game saved as the player turned away";

    std::this_thread::sleep_for(kAway);
    // Read directly instead of through `WaitFor`, as nothing is expected to change: the file must
    // still show the frame of the pause.
    const std::optional<ShownLayout> stillAway = ShownLayout::Read(LayoutFile());
    ASSERT_TRUE(stillAway);
    EXPECT_EQ(stillAway->moment.frame, away->moment.frame) << "no frame is played while away";
    EXPECT_EQ(SavedAt(), savedOnLeaving) << "nothing more is saved while away";

    GetParam().back(*m_Window);
    // Being unpaused is not enough; a higher frame number proves that the game is stepping again.
    const std::optional<ShownLayout> back =
        WaitFor([&away](const ShownLayout& layout) { return !layout.moment.paused && layout.moment.frame > away->moment.frame; }, "the return");
    ASSERT_TRUE(back);
    // Had the absence been counted, the difference would be at least the 3 s slept, twice the
    // limit of 1.5.
    EXPECT_LT(back->moment.unscaledTime - away->moment.unscaledTime, kMostStepAfterReturn)
        << "the " << kAway.count() << " s away are no time of the game";

    const GameRun run = CloseWindow(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowLifecycleTests,
    ::testing::Values(AwayCase{"Minimised", [](const XWindowDriver& window) { window.Minimise(); },
                               [](const XWindowDriver& window) { window.Restore(); }},
                      AwayCase{"Unfocused", [](const XWindowDriver& window) { window.TakeFocusAway(); },
                               [](const XWindowDriver& window) { window.Focus(); }}),
    [](const ::testing::TestParamInfo<AwayCase>& info) { return info.param.name; });
