#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/ScriptExpectation.h"

// One line of a play script: what to do, with its argument, and where it stood.
struct ScriptCommand {
    enum class Kind { Wait, Frames, Away, Tap, Swipe, Click, Save, Dump, Screenshot, Ad, Expect, Strict, Quit };

    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0.0;     // wait; away (negative: the clock is set back)
    std::int64_t frames = 0;  // frames
    float pixels = 0.0f;      // swipe: screen pixels to the right (negative: to the left)
    std::string argument;     // click: the button's object name; dump, screenshot: the file; ad: the kind
    std::string setting;      // ad: what the simulated network does next for that kind
    std::optional<ScriptExpectation> expectation;  // expect
};
