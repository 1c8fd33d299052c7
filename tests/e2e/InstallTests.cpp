#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The exit code of a shell command line, or -1 when it did not end by itself.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// An installed game carries what it needs and finds it from where it is, so the installed tree
// can be moved (as a package manager's prefix or an unpacked archive is).
TEST(InstallTests, AnInstalledGameMovedElsewherePlaysFromItsOwnContent) {
    ScratchFolder scratch;
    const fs::path build = fs::path(SPIRAL_BINARY).parent_path();
    const fs::path prefix = scratch.Path() / "prefix";
    ASSERT_EQ(Shell("cmake --install " + Quoted(build) + " --prefix " + Quoted(prefix) + " > " +
                    Quoted(scratch.Path() / "install.log") + " 2>&1"),
              0);

    for (const char* file : {"bin/spiralmint", "share/spiralmint/content/assets/Programming/Assets/RemoteVariables.json",
                             "share/applications/spiralmint.desktop", "share/icons/hicolor/scalable/apps/spiralmint.svg",
                             "share/doc/spiralmint/remote-config.json"}) {
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }

    const fs::path moved = scratch.Path() / "elsewhere";
    fs::rename(prefix, moved);
    // The moved tree's own tuning, told apart from the source tree's: debug mode at level 3.
    const fs::path tuning = moved / "share/spiralmint/content/assets/Programming/Assets/RemoteVariables.json";
    nlohmann::json asset = nlohmann::json::parse(std::ifstream(tuning));
    asset["data"]["m_Parameters"]["m_IsDebug"] = true;
    asset["data"]["m_Parameters"]["m_StartLevel"] = 3;
    std::ofstream(tuning, std::ios::trunc) << asset.dump();
    std::ofstream(scratch.Path() / "play.txt") << "wait 1\nexpect state Playing\nexpect levelIndex == 2\n";

    const int code = Shell("SDL_AUDIODRIVER=dummy " + Quoted(moved / "bin/spiralmint") + " --script " +
                           Quoted(scratch.Path() / "play.txt") + " --data-dir " + Quoted(scratch.Path() / "data") + " > " +
                           Quoted(scratch.Path() / "out.txt") + " 2>&1");
    EXPECT_EQ(code, 0) << std::ifstream(scratch.Path() / "out.txt").rdbuf();
}

}  // namespace
