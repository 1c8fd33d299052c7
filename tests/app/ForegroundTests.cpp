/*
 * Feeds SDL events to a Foreground and checks when it reports the player leaving or coming back.
 * Several things can hold the game away at once, such as lost focus, a minimised or hidden window
 * and the background state of a phone. Handle answers Left when the first of them sets in,
 * Returned when the last one clears, and None for events that leave the overall state as it was.
 * The order of events therefore matters, and each sequence runs through one Foreground from start
 * to end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/Foreground.h"

namespace {

using Change = Foreground::Change;

constexpr std::uint32_t kWindow = 3;

SDL_Event App(std::uint32_t type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The window id defaults to the one Foreground is built with; a case passes another id to check
// that events of other windows are ignored.
SDL_Event Window(std::uint8_t what, std::uint32_t window = kWindow) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = what;
    return event;
}

struct Step {
    SDL_Event event;
    Change change;
};

struct SequenceCase {
    // Becomes part of the test's name through the generator at the end, so it must be unique and
    // hold just letters, digits and underscores.
    const char* name;
    std::vector<Step> steps;
};

class ForegroundSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

}  // namespace

TEST_P(ForegroundSequenceTest, EachEventLeavesOrReturnsOnlyWhenTheWholeStateChanges) {
    Foreground foreground(kWindow);
    int index = 0;
    for (const Step& step : GetParam().steps) {
        EXPECT_EQ(foreground.Handle(step.event), step.change) << "event " << index;
        ++index;
    }
    EXPECT_FALSE(foreground.IsAway()) << "every sequence ends with the player back";
}

// In the minimise sequence two reasons pile up: minimising gives Left, the focus loss adds a
// second reason, restoring removes the first, and not until the focus is back does Handle give
// Returned.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ForegroundSequenceTest,
    ::testing::Values(
        SequenceCase{"FocusLostAndGained",
                     {{Window(SDL_WINDOWEVENT_FOCUS_LOST), Change::Left},
                      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), Change::Returned}}},
        // A desktop minimise takes the focus too; the game is back only with both.
        SequenceCase{"MinimisedThenRestored",
                     {{Window(SDL_WINDOWEVENT_MINIMIZED), Change::Left},
                      {Window(SDL_WINDOWEVENT_FOCUS_LOST), Change::None},
                      {Window(SDL_WINDOWEVENT_RESTORED), Change::None},
                      {Window(SDL_WINDOWEVENT_FOCUS_GAINED), Change::Returned}}},
        SequenceCase{"HiddenThenShown",
                     {{Window(SDL_WINDOWEVENT_HIDDEN), Change::Left}, {Window(SDL_WINDOWEVENT_SHOWN), Change::Returned}}},
        // A phone warns, then tells: one save, one pause.
        SequenceCase{"PhoneBackgroundAndForeground",
                     {{App(SDL_APP_WILLENTERBACKGROUND), Change::Left},
                      {App(SDL_APP_DIDENTERBACKGROUND), Change::None},
                      {App(SDL_APP_WILLENTERFOREGROUND), Change::None},
                      {App(SDL_APP_DIDENTERFOREGROUND), Change::Returned}}},
        SequenceCase{"AGainWithoutALossChangesNothing",
                     {{Window(SDL_WINDOWEVENT_FOCUS_GAINED), Change::None}, {Window(SDL_WINDOWEVENT_SHOWN), Change::None}}},
        SequenceCase{"AnotherWindowsEventsAreNotOurs",
                     {{Window(SDL_WINDOWEVENT_FOCUS_LOST, kWindow + 1), Change::None},
                      {Window(SDL_WINDOWEVENT_MINIMIZED, kWindow + 1), Change::None}}},
        SequenceCase{"OtherEventsChangeNothing",
                     {{App(SDL_MOUSEMOTION), Change::None},
                      {Window(SDL_WINDOWEVENT_SIZE_CHANGED), Change::None},
                      {App(SDL_APP_LOWMEMORY), Change::None}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(ForegroundTest, TheGameIsAwayWhileAnyReasonHolds) {
    Foreground foreground(kWindow);
    foreground.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    foreground.Handle(App(SDL_APP_DIDENTERBACKGROUND));
    // This clears one of two reasons; the background one still holds, so the game stays away.
    foreground.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(foreground.IsAway()) << "still in the background";
    EXPECT_EQ(foreground.Handle(App(SDL_APP_DIDENTERFOREGROUND)), Change::Returned);
}
