/*
 * Turns the program's arguments into launch options, or into an error message or a request for
 * help or the version. One table describes the options: Parse looks each argument up there, takes
 * the next argument as its value where the entry wants one, and lets the entry's function store
 * it. Once all are read, a second stage refuses combinations that make no sense together, using
 * the record of which options were given and the run mode they led to. Usage prints from the same
 * table, so an option added there shows up in the help by itself.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/math/NumberText.h"

namespace {

constexpr std::string_view kProgram = "spiralmint";
// These names are constants because code outside the table compares against them too. A name
// spelled differently in the two places would break that option's special treatment.
constexpr std::string_view kHelp = "--help";
constexpr std::string_view kShortHelp = "-h";
constexpr std::string_view kVersion = "--version";
constexpr std::string_view kExportSave = "--export-save";
constexpr std::string_view kImportSave = "--import-save";
constexpr std::string_view kDataDir = "--data-dir";
constexpr std::string_view kTune = "--tune";
// What only the balancing bot does with.
constexpr std::array<std::string_view, 5> kAutoplayOnly{"--profile", "--timeline", "--purchases", "--every", kTune};
// Frame rates a run can use: above a thousand a step of 1/F s gets so small that game time
// barely moves and a limited run never ends; below one a frame outlasts the longest step the
// clock takes, so the run would not play at the rate it asked for.
constexpr float kLeastFps = 1.0f;
// Both ends are allowed, so the shortest step is 1/1000 s and the longest a full second.
constexpr float kMostFps = 1000.0f;
// Window sides a run can use: from a thumbnail to beyond a tablet's, in pixels.
constexpr int kLeastSide = 64;
// Applies to each side by itself, ends included: 64x8192 is accepted. The text for --window in the
// table repeats both limits.
constexpr int kMostSide = 8192;

// The whole text must be the number: "12abc", spaces, a sign for unsigned types and "0x" are not.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    return Platform::NumberText::Read<T>(text);
}

// Reads a number above zero. The finite check has to come first for floating types: a NaN compares
// false with everything, so `*value <= 0` alone would let it through, and infinity as well.
template <typename T>
std::optional<T> ParsePositive(std::string_view text) {
    std::optional<T> value = ParseNumber<T>(text);
    if constexpr (std::is_floating_point_v<T>) {
        if (value && !std::isfinite(*value)) {
            return std::nullopt;
        }
    }
    if (!value || *value <= T{0}) {
        return std::nullopt;
    }
    return value;
}

// "WIDTHxHEIGHT", each side a whole number of pixels in range.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    // Splits at the first lowercase x: "1080x2400" gives 1080 and 2400. For "100x200x300" the
    // right part is "200x300", which is not a whole number, so the size is refused.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParseNumber<int>(text.substr(0, cross));
    const std::optional<int> height = ParseNumber<int>(text.substr(cross + 1));
    const auto inRange = [](const std::optional<int>& side) { return side && *side >= kLeastSide && *side <= kMostSide; };
    if (!inRange(width) || !inRange(height)) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

// A value that starts with "--" is almost always a forgotten value followed by the next option.
std::optional<std::filesystem::path> ParsePath(std::string_view text) {
    // A file whose name really starts with two dashes can still be given as ./--name.
    if (text.empty() || text.starts_with("--")) {
        return std::nullopt;
    }
    return std::filesystem::path(text);
}

using Apply = bool (*)(LaunchOptions& options, std::string_view value);

// One row of the command line. An empty valueName makes it a flag, which takes no argument after
// it. `apply` stores the value and returns false to refuse it, whereupon Parse builds the message
// from `expects`. It is null for --help and --version, which Parse answers before it would call
// it.
struct OptionEntry {
    std::string_view name;
    std::string_view valueName;  // empty for a flag
    std::string_view expects;    // what the value must be, for error messages
    std::string_view help;
    Apply apply;
};

// The order here is the order of the help text and of the marks in Parse's `seen`. The lambdas
// capture nothing, which is what lets them convert to the plain function pointers of Apply.
constexpr std::array kOptions{
    OptionEntry{"--headless", "", "", "run without window or audio device",
               [](LaunchOptions& o, std::string_view) {
                   o.mode = RunMode::Headless;
                   return true;
               }},
    OptionEntry{"--offscreen", "", "", "render without a display (SDL's offscreen driver)",
               // A script given before it is played offscreen all the same.
               [](LaunchOptions& o, std::string_view) {
                   o.mode = RunMode::Offscreen;
                   return true;
               }},
    OptionEntry{kDataDir, "DIR", "a folder",
               "use DIR as the data folder (save file, analytics)",
               [](LaunchOptions& o, std::string_view v) {
                   // A refused value leaves the option empty, and that same emptiness is the
                   // failure reported to Parse. The other path options work alike.
                   o.dataDir = ParsePath(v);
                   return o.dataDir.has_value();
               }},
    OptionEntry{"--remote-config", "FILE", "a file", "read the remote configuration from FILE",
               [](LaunchOptions& o, std::string_view v) {
                   o.remoteConfig = ParsePath(v);
                   return o.remoteConfig.has_value();
               }},
    OptionEntry{"--seconds", "S", "a positive number of seconds",
               "quit cleanly after S seconds of game time",
               [](LaunchOptions& o, std::string_view v) {
                   o.seconds = ParsePositive<double>(v);
                   return o.seconds.has_value();
               }},
    OptionEntry{"--frames", "N", "a positive whole number", "quit cleanly after N frames",
               [](LaunchOptions& o, std::string_view v) {
                   o.frames = ParsePositive<std::int64_t>(v);
                   return o.frames.has_value();
               }},
    OptionEntry{"--window", "WIDTHxHEIGHT", "a size such as 1080x2400, each side 64 to 8192 pixels",
               "the size of the window, or of the offscreen picture (default 540x960)",
               [](LaunchOptions& o, std::string_view v) {
                   o.window = ParseSize(v);
                   return o.window.has_value();
               }},
    OptionEntry{"--fps", "F", "a number of frames per second from 1 to 1000",
               "frame rate of headless and offscreen runs, each frame 1/F s (default 60; 10 with --autoplay)",
               [](LaunchOptions& o, std::string_view v) {
                   // ParsePositive has already turned away zero, negatives and NaN; the range
                   // check then refuses values such as 0.5 or 2000.
                   std::optional<float> fps = ParsePositive<float>(v);
                   if (!fps || *fps < kLeastFps || *fps > kMostFps) {
                       return false;
                   }
                   o.fps = *fps;
                   return true;
               }},
    OptionEntry{"--seed", "N", "a whole number from 0 to 4294967295",
               "seed of the game's random numbers",
               [](LaunchOptions& o, std::string_view v) {
                   // Uses ParseNumber, not ParsePositive, because 0 is a valid seed. The unsigned
                   // 32-bit type sets the upper limit.
                   o.seed = ParseNumber<std::uint32_t>(v);
                   return o.seed.has_value();
               }},
    OptionEntry{"--script", "FILE", "a file",
               "play the commands of FILE as a player would (headless; with --offscreen drawn and heard, "
               "in step with the sound output)",
               [](LaunchOptions& o, std::string_view v) {
                   o.script = ParsePath(v);
                   // Makes the order of the two options irrelevant: with --offscreen first the
                   // mode is left alone, and with --offscreen second that option overrides the
                   // Headless set here.
                   if (o.mode != RunMode::Offscreen) {
                       o.mode = RunMode::Headless;
                   }
                   return o.script.has_value();
               }},
    OptionEntry{"--strict", "", "", "with --script: a click, tap or swipe that misses fails the run (exit code 1)",
               [](LaunchOptions& o, std::string_view) {
                   o.strict = true;
                   return true;
               }},
    OptionEntry{"--autoplay", "", "", "let a simple player bot play and print a summary at the end (runs headless)",
               [](LaunchOptions& o, std::string_view) {
                   o.autoplay = true;
                   // Set without a condition, so --autoplay followed by --offscreen ends up
                   // Offscreen. Parse refuses the pair by what was given, not by the mode.
                   o.mode = RunMode::Headless;
                   return true;
               }},
    OptionEntry{"--screenshot", "FILE", "a file",
               "when the run ends, save the last frame drawn as a PNG to FILE (not with --headless)",
               [](LaunchOptions& o, std::string_view v) {
                   o.screenshot = ParsePath(v);
                   return o.screenshot.has_value();
               }},
    OptionEntry{kExportSave, "FILE", "a file",
               "write the save and long-game progress of the data folder to FILE with checksums, to move them to "
               "another device, and exit",
               [](LaunchOptions& o, std::string_view v) {
                   o.exportSave = ParsePath(v);
                   return o.exportSave.has_value();
               }},
    OptionEntry{kImportSave, "FILE", "a file",
               "check a file of --export-save and install its save and long-game progress in the data folder "
               "(the old ones kept as data.json.bak and prestige.json.bak), and exit",
               [](LaunchOptions& o, std::string_view v) {
                   o.importSave = ParsePath(v);
                   return o.importSave.has_value();
               }},
    OptionEntry{"--layout", "FILE", "a file",
               "keep FILE up to date with where the shown buttons and texts are, as JSON, for tests that "
               "drive the window with a real pointer (not with --headless)",
               [](LaunchOptions& o, std::string_view v) {
                   o.layout = ParsePath(v);
                   return o.layout.has_value();
               }},
    OptionEntry{"--profile", "NAME", "bot, idle, engaged or a JSON file",
               "with --autoplay: the kind of player the bot plays as (bot, idle, engaged, or a JSON file; default bot)",
               [](LaunchOptions& o, std::string_view v) {
                   // Kept as text, since it may be a built-in name or a file. This stage merely
                   // turns away an empty value or one that looks like the next option.
                   o.profile = std::string(v);
                   return !v.empty() && !v.starts_with("--");
               }},
    OptionEntry{"--timeline", "FILE", "a file",
               "with --autoplay: write the run's money, income and purchases over time to FILE (CSV)",
               [](LaunchOptions& o, std::string_view v) {
                   o.timeline = ParsePath(v);
                   return o.timeline.has_value();
               }},
    OptionEntry{"--every", "SECONDS", "a positive number of seconds",
               "with --timeline: the time between two rows (default 60)",
               [](LaunchOptions& o, std::string_view v) {
                   o.every = ParsePositive<double>(v);
                   return o.every.has_value();
               }},
    OptionEntry{"--purchases", "FILE", "a file",
               "with --autoplay: write one row per purchase to FILE (CSV)",
               [](LaunchOptions& o, std::string_view v) {
                   o.purchases = ParsePath(v);
                   return o.purchases.has_value();
               }},
    OptionEntry{kTune, "PATH=VALUE", "PATH=VALUE, e.g. Parameters.m_MapCostValues[2]=150000",
               "with --autoplay: change one tuning value for the run (repeatable)",
               [](LaunchOptions& o, std::string_view v) {
                   std::string error;
                   std::optional<RemoteTuning> tune = RemoteTuning::Parse(v, error);
                   if (tune) {
                       // Appends, as Parse lets this option repeat; the changes stay in the order
                       // they were given.
                       o.tunes.push_back(std::move(*tune));
                   }
                   return tune.has_value();
               }},
    OptionEntry{kVersion, "", "", "print the game's version and exit", nullptr},
    OptionEntry{kHelp, "", "", "print this help and exit (also -h)", nullptr},
};

// Finds an option by its exact name, with -h standing for --help; null when there is none. The
// pointer leads into kOptions itself, which IndexOf relies on.
const OptionEntry* FindOption(std::string_view name) {
    if (name == kShortHelp) {
        name = kHelp;
    }
    auto found = std::find_if(kOptions.begin(), kOptions.end(),
                              [name](const OptionEntry& option) { return option.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

// Works by the distance from the table's start, so the reference must be to an element of
// kOptions; a copy would give a meaningless index.
std::size_t IndexOf(const OptionEntry& option) {
    return static_cast<std::size_t>(&option - kOptions.data());
}

// Arguments are echoed back in messages; a control character must not garble the terminal.
std::string Printable(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), [](char c) {
        // The cast matters where char is signed: bytes of UTF-8 letters would be negative there,
        // count as below 0x20 and turn into question marks. A tab or an escape does become one.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    }, '?');
    return out;
}

// Puts the program's name in front, as in "spiralmint: unknown option ...". The message ends
// without a newline, unlike the texts of Version and Usage.
CommandLine::Result Failure(std::string text) {
    CommandLine::Result result;
    result.outcome = CommandLine::Outcome::Error;
    result.message = std::string(kProgram) + ": " + std::move(text);
    return result;
}

// Recognises a value joined with an equals sign: for --fps=30 the part before the sign is a known
// option, so the message suggests "--fps 30". That part needs no Printable, having matched a table
// name exactly; the value after it does.
CommandLine::Result UnknownOption(std::string_view arg) {
    std::string_view::size_type equals = arg.find('=');
    if (equals != std::string_view::npos && FindOption(arg.substr(0, equals))) {
        return Failure("unknown option '" + Printable(arg) + "'; write the value after a space: " +
                       std::string(arg.substr(0, equals)) + " " +
                       Printable(arg.substr(equals + 1)));
    }
    return Failure("unknown option '" + Printable(arg) + "'; see --help");
}

}  // namespace

// Expects the arguments without the program's name. It stops at the first problem, so one message
// is returned even when several things are wrong.
CommandLine::Result CommandLine::Parse(const std::vector<std::string_view>& args) {
    Result result;
    // One mark per table row, all false at first. The checks after the loop read these marks
    // because the options alone do not show which arguments led to a mode.
    std::array<bool, kOptions.size()> seen{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionEntry* option = FindOption(args[i]);
        if (!option) {
            return UnknownOption(args[i]);
        }
        // Asking what the program is answers at once, whatever else the line holds.
        if (option->name == kHelp || option->name == kVersion) {
            // Arguments are read from left to right, so whatever follows goes unread: "--help
            // --bogus" shows the help.
            result.outcome = option->name == kHelp ? Outcome::Help : Outcome::Version;
            return result;
        }
        const std::string name(option->name);
        bool& wasSeen = seen[IndexOf(*option)];
        // --tune is exempt since each use changes another value. For the rest a second use is an
        // error, so neither value silently wins.
        if (wasSeen && option->name != kTune) {
            return Failure(name + " is given twice; give it once");
        }
        wasSeen = true;
        std::string_view value;
        if (!option->valueName.empty()) {
            // Catches an option that wants a value but stands last, before the index moves past
            // the end.
            if (i + 1 == args.size()) {
                return Failure(name + " expects " + std::string(option->expects) +
                               " after it; see --help");
            }
            // Moving the index on keeps the loop from looking the value up as an option. In
            // "--seed 7 --strict", the next round starts at --strict.
            value = args[++i];
        }
        // A flag gets an empty value here. The rows with a null `apply` do not reach this call, as
        // --help and --version have returned above.
        if (!option->apply(result.options, value)) {
            return Failure(name + " expects " + std::string(option->expects) + ", got '" +
                           Printable(value) + "'; see --help");
        }
    }
    // Dereferences the lookup without a check, so it may be asked about names in the table and
    // nothing else; a misspelt name here would follow a null pointer.
    auto given = [&seen](std::string_view name) { return seen[IndexOf(*FindOption(name))]; };
    for (const std::string_view transfer : {kExportSave, kImportSave}) {
        if (!given(transfer)) {
            continue;
        }
        // Goes through the whole table, so an option added later is refused beside a transfer
        // without further work. Export and import together are refused too, each being an option
        // other than --data-dir. With --export-save and --seed, the message names --seed.
        for (const OptionEntry& option : kOptions) {
            if (option.name != transfer && option.name != kDataDir && given(option.name)) {
                return Failure(std::string(transfer) + " moves a save and plays nothing; give it alone, or with " +
                               std::string(kDataDir) + " DIR, not with " + std::string(option.name));
            }
        }
    }
    // Runs before the finer checks on these options, so --every without --autoplay is told about
    // --autoplay first, and about --timeline once that is given.
    for (const std::string_view option : kAutoplayOnly) {
        if (given(option) && !given("--autoplay")) {
            return Failure(std::string(option) + " is about the balancing bot's run; give it with --autoplay");
        }
    }
    // The first test is needed because two empty optionals compare equal: without it, a run with
    // neither file would be refused.
    if (result.options.timeline && result.options.timeline == result.options.purchases) {
        return Failure("--timeline and --purchases name the same file; give each its own");
    }
    if (given("--every") && !given("--timeline")) {
        return Failure("--every sets the time between the rows of --timeline FILE; give that too");
    }
    if (given("--headless") && given("--offscreen")) {
        return Failure("--headless and --offscreen cannot be used together; choose one");
    }
    if (given("--autoplay") && given("--script")) {
        return Failure("--autoplay and --script both play the game; give one of them");
    }
    if (given("--autoplay") && given("--offscreen")) {
        return Failure("--autoplay runs headless; leave out --offscreen");
    }
    if (given("--strict") && !given("--script")) {
        return Failure("--strict is about a script's clicks; give it with --script FILE");
    }
    // Looks at the final mode because several options lead to a headless run, --script and
    // --autoplay among them. A script with --offscreen passes here and is caught by the loop at
    // the end.
    if (given("--screenshot") && result.options.mode == RunMode::Headless) {
        return Failure("--screenshot needs a drawn frame, and a headless run (--headless, --script) "
                       "draws none; use --offscreen or leave out --screenshot");
    }
    if (given("--layout") && result.options.mode == RunMode::Headless) {
        return Failure("--layout reports a drawn screen, and a headless run (--headless, --script, --autoplay) "
                       "draws none; use --offscreen or leave out --layout");
    }
    // A script that gets this far with either option was given --offscreen as well, since the two
    // checks above have refused the headless case.
    for (const char* picture : {"--screenshot", "--layout"}) {
        if (given("--script") && given(picture)) {
            return Failure(std::string(picture) + " is not taken with --script; a script's 'dump FILE' records the state");
        }
    }
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program's name. An argc of 0 gives an empty list, which parses to
    // the default options.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return Parse(args);
}

std::string CommandLine::Version() { return std::string(kProgram) + " " + SPIRAL_VERSION + "\n"; }

// Goes through the table twice: first to find the widest label, then to print each row with its
// help in one column.
std::string CommandLine::Usage() {
    auto label = [](const OptionEntry& option) {
        return option.valueName.empty() ? std::string(option.name)
                                      : std::string(option.name) + " " + std::string(option.valueName);
    };
    std::size_t width = 0;
    for (const OptionEntry& option : kOptions) {
        width = std::max(width, label(option).size());
    }
    std::string usage = "Usage: " + std::string(kProgram) +
                        " [options]\n"
                        "Opens the game window; with no display it plays a few seconds offscreen "
                        "and saves a screenshot.\n";
    for (const OptionEntry& option : kOptions) {
        std::string text = label(option);
        // The padding cannot wrap below zero, since width is the largest label size. The widest
        // label, "--window WIDTHxHEIGHT", has 21 characters and gets 2 spaces; "--seed N" has 8
        // and gets 21 - 8 + 2 = 15.
        usage += "  " + text + std::string(width - text.size() + 2, ' ') + std::string(option.help) +
                 "\n";
    }
    usage += "Without --frames or --seconds, headless and offscreen runs go on until the game "
             "quits.\n";
    return usage;
}
