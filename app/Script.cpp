/*
 * Turns script text into an ordered list of checked commands, one per line. Load reads the file
 * under a size cap and passes its bytes to Parse, which looks up each line's first word in a fixed
 * table and lets the entry's argument kind decide how the rest is read and which range it must
 * keep. The first line that does not fit ends the parse with its source, line number and expected
 * form, so a caller gets either the whole script or none of it.
 */
#include "app/Script.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/NumberText.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/storage/DurableFile.h"

namespace {

// A script is written by hand or by a test; anything larger is not one.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
// One command plays at most a day of game, so every script ends: a day in seconds, and a day of
// frames at 60 a second.
constexpr double kMostWaitSeconds = 86400.0;
constexpr std::int64_t kMostFrames = 5'184'000;
// Far beyond any time away the game pays (hours), and a clock set back as far.
constexpr double kMostAwaySeconds = 31'536'000.0;

// The form of the text after the command word. Commands with the same form can share one reading
// rule in ReadArgument, which has a case for each value here.
enum class Argument { None, Seconds, SignedSeconds, Count, Pixels, Name, Path, AdSetting, Expectation };

// The usage text completes the "does not fit; write ..." message, so it has to read as an
// instruction.
struct CommandEntry {
    std::string_view name;
    ScriptCommand::Kind kind;
    Argument argument;
    std::string_view usage;
};

// The array's size follows from its entries, and their order is the order CommandList prints. The
// limits in the usage texts are written out by hand and have to change together with the constants
// above.
constexpr std::array kCommands{
    CommandEntry{"wait", ScriptCommand::Kind::Wait, Argument::Seconds, "wait SECONDS (a number of seconds from 0 to 86400)"},
    CommandEntry{"frames", ScriptCommand::Kind::Frames, Argument::Count, "frames N (a whole number from 0 to 5184000)"},
    CommandEntry{"away", ScriptCommand::Kind::Away, Argument::SignedSeconds,
                "away SECONDS (a number of seconds from -31536000 to 31536000; negative sets the clock back)"},
    CommandEntry{"tap", ScriptCommand::Kind::Tap, Argument::None, "tap"},
    CommandEntry{"swipe", ScriptCommand::Kind::Swipe, Argument::Pixels,
                "swipe DX (screen pixels to the right, negative to the left)"},
    CommandEntry{"click", ScriptCommand::Kind::Click, Argument::Name, "click NAME (a button's object name)"},
    CommandEntry{"save", ScriptCommand::Kind::Save, Argument::None, "save"},
    CommandEntry{"dump", ScriptCommand::Kind::Dump, Argument::Path, "dump FILE"},
    CommandEntry{"screenshot", ScriptCommand::Kind::Screenshot, Argument::Path, "screenshot FILE (a PNG; with --offscreen)"},
    CommandEntry{"ad", ScriptCommand::Kind::Ad, Argument::AdSetting,
                "ad rewarded finish|skip|fail|unavailable, or ad interstitial ready|none"},
    CommandEntry{"expect", ScriptCommand::Kind::Expect, Argument::Expectation, ScriptExpectation::kUsage},
    CommandEntry{"strict", ScriptCommand::Kind::Strict, Argument::None, "strict"},
    CommandEntry{"quit", ScriptCommand::Kind::Quit, Argument::None, "quit"},
};

// Stripping '\r' lets files with Windows line ends parse like the others. A text of blanks alone
// returns early, since substr from npos would throw.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string CommandList() {
    std::string list;
    for (const CommandEntry& entry : kCommands) {
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    }
    return list;
}

// The parameter is unsigned so that bytes of 0x80 and above, as in UTF-8 names, do not turn
// negative where char is signed and pass for control characters.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Control characters from a bad line are not echoed to the terminal as they are.
std::string Printable(std::string_view text) {
    // At most 80 bytes are shown, which keeps an overlong line from flooding the message. A tab
    // becomes '?' here too, unlike in PrintableName.
    std::string shown(text.substr(0, 80));
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    return shown;
}

// Names are printed back when a click misses or an expectation fails: no control character but
// the tab between words may reach the terminal through them.
bool PrintableName(std::string_view text) {
    // An empty name is refused as well, so a bare "click" does not fit.
    return !text.empty() && std::none_of(text.begin(), text.end(), [](unsigned char c) { return c != '\t' && IsControl(c); });
}

// On failure the value is set to zero, so callers test the result before they look at the number.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const std::optional<T> number = Platform::NumberText::Read<T>(text);
    value = number.value_or(T{});
    return number.has_value();
}

// "rewarded finish|skip|fail|unavailable" or "interstitial ready|none".
bool ReadAdSetting(std::string_view text, ScriptCommand& command) {
    // The text is already trimmed, so a blank in it means a second word follows: "rewarded   skip"
    // gives the kind "rewarded" and the setting "skip". Both are stored even when they do not fit,
    // which is harmless because Parse then drops the command.
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos) {
        return false;
    }
    const std::string_view kind = text.substr(0, space);
    const std::string_view setting = Trim(text.substr(space));
    const bool fits = kind == "rewarded" ? Platform::SimulatedAdNetwork::RewardedModeNamed(setting).has_value()
                    : kind == "interstitial" && Platform::SimulatedAdNetwork::InterstitialModeNamed(setting).has_value();
    command.argument = std::string(kind);
    command.setting = std::string(setting);
    return fits;
}

// Fills the command's argument; false when the text does not fit the command.
bool ReadArgument(const CommandEntry& entry, std::string_view text, ScriptCommand& command) {
    switch (entry.argument) {
        // A command without an argument refuses extra text, so "tap twice" is an error rather than
        // a plain tap.
        case Argument::None: return text.empty();
        case Argument::Seconds:
            // The number must parse before its range is tested. Both bounds are written as
            // conditions to be met, so a NaN, which fails every such comparison, is refused too.
            return ParseNumber(text, command.seconds) && command.seconds >= 0.0 && command.seconds <= kMostWaitSeconds;
        case Argument::SignedSeconds:
            return ParseNumber(text, command.seconds) && std::abs(command.seconds) <= kMostAwaySeconds;
        case Argument::Count: return ParseNumber(text, command.frames) && command.frames >= 0 && command.frames <= kMostFrames;
        // Read as a float, so a number beyond a float's range is refused rather than made infinite.
        case Argument::Pixels: return ParseNumber(text, command.pixels) && std::isfinite(command.pixels);
        case Argument::Name:
            command.argument = std::string(text);
            return PrintableName(text);
        // The path is only required to be non-empty; it is not opened or looked up at this point.
        case Argument::Path:
            command.argument = std::string(text);
            return !text.empty();
        case Argument::AdSetting: return ReadAdSetting(text, command);
        case Argument::Expectation:
            // The name check runs before the expectation is parsed, so text with control
            // characters never gets that far.
            command.expectation = PrintableName(text) ? ScriptExpectation::Parse(text) : std::nullopt;
            return command.expectation.has_value();
    }
    return false;
}

}  // namespace

Script::Result Script::Parse(std::string_view text, std::string_view sourceName) {
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Without a further newline the rest of the text was the last line, and emptying the view
        // ends the loop. A newline at the very end adds no extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // A '#' starts a comment only at the front of a line; further on it belongs to the
        // argument.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto space = line.find_first_of(" \t");
        // For a lone word such as "tap" the position is npos, and substr then takes the whole
        // line.
        const std::string_view word = line.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        const auto entry = std::find_if(kCommands.begin(), kCommands.end(),
                                       [&](const CommandEntry& e) { return e.name == word; });
        const std::string where = std::string(sourceName) + " line " + std::to_string(lineNumber) + ": ";
        if (entry == kCommands.end()) {
            return {std::nullopt, where + "unknown command '" + Printable(word) + "'; the commands are " + CommandList()};
        }
        ScriptCommand command;
        command.kind = entry->kind;
        command.line = lineNumber;
        if (!ReadArgument(*entry, argument, command)) {
            return {std::nullopt, where + "'" + Printable(line) + "' does not fit; write " + std::string(entry->usage)};
        }
        script.m_Commands.push_back(std::move(command));
    }
    // A text with no commands gives an empty script, not an error.
    return {std::move(script), {}};
}

Script::Result Script::Load(const std::filesystem::path& file) {
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(file, kMaxScriptBytes);
    if (read.status != Platform::DurableReadStatus::Ok) {
        return {std::nullopt, "script " + file.string() + ": " + read.error};
    }
    // The file's path serves as the source name, so a bad line is reported with the file it stands
    // in.
    return Parse(read.bytes, file.string());
}
