#include <SDL.h>  // on Android SDL renames main and calls it itself

#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Launcher.h"

namespace {

int Launch(const LaunchOptions& options) {
    try {
        // The Launcher is a temporary, destroyed before this returns, so its destructor has run by
        // the time main calls SDL_Quit.
        return Launcher(options).Run();
    } catch (const std::exception& error) {
        std::cerr << "spiralmint: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    switch (parsed.outcome) {
        case CommandLine::Outcome::Help:
            std::cout << CommandLine::Usage();
            return 0;
        case CommandLine::Outcome::Version:
            std::cout << CommandLine::Version();
            return 0;
        case CommandLine::Outcome::Error:
            std::cerr << parsed.message << "\n";
            return 2;
        case CommandLine::Outcome::Run:
            break;
    }
    const int code = Launch(parsed.options);
#ifndef __EMSCRIPTEN__  // in a browser the game plays on in the page's frames after main returns
    SDL_Quit();
#endif
    return code;
}
