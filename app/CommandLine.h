#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/LaunchOptions.h"

// Reads the options of `spiralmint`. Everything here is outside input: every fault becomes a
// message that names the option and what it expects; nothing throws.
class CommandLine {
public:
    enum class Outcome { Run, Help, Version, Error };

    struct Result {
        Outcome outcome = Outcome::Run;
        LaunchOptions options;  // meaningful when outcome is Run
        std::string message;    // the error line when outcome is Error
    };

    // args excludes the program name.
    static Result Parse(const std::vector<std::string_view>& args);
    static Result Parse(int argc, const char* const* argv);

    // One line per option, for --help and -h.
    static std::string Usage();
    // "spiralmint 0.1", for --version.
    static std::string Version();
};
