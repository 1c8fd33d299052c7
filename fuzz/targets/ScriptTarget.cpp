/*
 * Parses the input once as a play script and holds the result against a set of properties,
 * collecting each broken one instead of stopping at the first. The outcome of the parse is checked
 * first, then the wording of an error, and only a parse that gave a script goes on to its
 * commands. Those are walked in order, checking line numbers, argument ranges and whether an
 * expectation survives being printed and parsed again.
 */
#include "targets/ScriptTarget.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/Script.h"
#include "app/ScriptExpectation.h"
#include "platform/services/SimulatedAdNetwork.h"

namespace Fuzz {

namespace {

// The bounds that Script.h promises for each command's argument.
constexpr double kMostWaitSeconds = 86400.0;
constexpr std::int64_t kMostFrames = 5'184'000;
constexpr double kMostAwaySeconds = 31'536'000.0;

// Script texts reach the terminal in messages; control characters in them could drive it.
bool Printable(const std::string& text) {
    // The parameter is unsigned because a signed char would turn bytes from 0x80 up into negative
    // values, which would count as control characters and fail ordinary UTF-8 text.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool ArgumentFits(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Kind::Wait:
            return std::isfinite(command.seconds) && command.seconds >= 0.0 && command.seconds <= kMostWaitSeconds;
        case ScriptCommand::Kind::Frames: return command.frames >= 0 && command.frames <= kMostFrames;
        case ScriptCommand::Kind::Away: return std::isfinite(command.seconds) && std::abs(command.seconds) <= kMostAwaySeconds;
        case ScriptCommand::Kind::Swipe: return std::isfinite(command.pixels);
        case ScriptCommand::Kind::Click:
        case ScriptCommand::Kind::Dump:
        case ScriptCommand::Kind::Screenshot:
            return !command.argument.empty() && command.argument.find('\n') == std::string::npos;
        case ScriptCommand::Kind::Ad:
            // Each format looks up the setting among its own modes. An argument that is neither
            // "rewarded" nor "interstitial" falls to the second branch and is refused there.
            return command.argument == "rewarded" ? Platform::SimulatedAdNetwork::RewardedModeNamed(command.setting).has_value()
                   : command.argument == "interstitial" &&
                         Platform::SimulatedAdNetwork::InterstitialModeNamed(command.setting).has_value();
        // Only presence is tested here; CheckExpectation tests what the expectation holds.
        case ScriptCommand::Kind::Expect: return command.expectation.has_value();
        case ScriptCommand::Kind::Tap:
        case ScriptCommand::Kind::Save:
        case ScriptCommand::Kind::Strict:
        case ScriptCommand::Kind::Quit: return command.argument.empty();
    }
    return false;
}

// What a run prints of an expectation, when it does not hold, must be safe to print and read
// back as the same expectation.
void CheckExpectation(const ScriptCommand& command, Invariants& invariants) {
    if (!command.expectation) {
        return;
    }
    const std::string where = "the expectation of line " + std::to_string(command.line);
    const std::string text = command.expectation->Text();
    invariants.Require(Printable(text), where + " prints a control character");
    // The round trip is compared as text, and the optional is tested first, so a text that no
    // longer parses is reported and not dereferenced.
    const std::optional<ScriptExpectation> again = ScriptExpectation::Parse(text);
    invariants.Require(again && again->Text() == text, where + " prints as text that does not read back to it");
}

// "<source> line N: ..." with N a line of the text.
bool NamesALine(const std::string& error, int lines) {
    const std::string prefix = std::string(ScriptTarget::kSourceName) + " line ";
    if (!error.starts_with(prefix)) {
        return false;
    }
    std::size_t end = prefix.size();
    int line = 0;
    while (end < error.size() && end - prefix.size() < 10 && error[end] >= '0' && error[end] <= '9') {
        line = line * 10 + (error[end++] - '0');
    }
    return error.compare(end, 2, ": ") == 0 && line >= 1 && line <= lines;
}

}  // namespace

Invariants ScriptTarget::Run(std::string_view text) const {
    const Script::Result result = Script::Parse(text, kSourceName);
    // One more than the line breaks: "a\nb" has 2 lines and an empty text has 1.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    Invariants invariants;
    // The two sides differ exactly when one of script and error is present, so both together and
    // neither both fail.
    invariants.Require(result.script.has_value() != !result.error.empty(), "the parse gave both a script and an error, or neither");
    if (!result.error.empty()) {
        invariants.Require(NamesALine(result.error, lines), "the error names no line of the text: " + result.error);
        invariants.Require(Printable(result.error), "the error shows a control character");
    }
    if (!result.script) {
        return invariants;
    }
    int previous = 0;
    for (const ScriptCommand& command : result.script->Commands()) {
        if (command.line <= previous || command.line > lines) {
            invariants.Fail("command " + std::to_string(command.line) + " is out of order or past the text");
        }
        if (!ArgumentFits(command)) {
            invariants.Fail("the command of line " + std::to_string(command.line) + " has an argument out of range");
        }
        CheckExpectation(command, invariants);
        previous = command.line;
    }
    return invariants;
}

}  // namespace Fuzz
