#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kSourceTree = fs::weakly_canonical(fs::path(SPIRAL_TESTS_DIR).parent_path());
const fs::path kBuildTree = fs::weakly_canonical(fs::path(SPIRAL_BINARY).parent_path());

// An installed game carries what it needs and finds it from where it is, so the installed tree
// can be moved (as a package manager's prefix or an unpacked archive is).
TEST(InstallTests, AnInstalledGameMovedElsewherePlaysFromItsOwnContent) {
    ScratchFolder scratch;
    const fs::path& build = kBuildTree;
    const fs::path prefix = scratch.Path() / "prefix";
    ASSERT_EQ(Shell("cmake --install " + Quoted(build) + " --prefix " + Quoted(prefix) + " > " +
                    Quoted(scratch.Path() / "install.log") + " 2>&1"),
              0);

    for (const char* file : {"bin/spiralmint", "share/spiralmint/content/assets/Programming/Assets/RemoteVariables.json",
                             "share/applications/spiralmint.desktop", "share/icons/hicolor/scalable/apps/spiralmint.svg",
                             "share/doc/spiralmint/remote-config.json", "share/doc/spiralmint/copyright"}) {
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

// Installed as a package installs it (stripped of its debugging sections), the game names no
// folder of the machine that built it: it finds its content from where it is.
TEST(InstallTests, TheInstalledGameCarriesNoPathOfTheMachineThatBuiltIt) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a sanitizer build names every source file in its reports, and is never installed";
#endif
    ScratchFolder scratch;
    const fs::path prefix = scratch.Path() / "prefix";
    ASSERT_EQ(Shell("cmake --install " + Quoted(kBuildTree) + " --strip --prefix " + Quoted(prefix) + " > " +
                    Quoted(scratch.Path() / "install.log") + " 2>&1"),
              0);
    const std::string program = Read(prefix / "bin/spiralmint");
    ASSERT_FALSE(program.empty());
    for (const fs::path& tree : {kSourceTree, kBuildTree}) {
        EXPECT_EQ(program.find(tree.string()), std::string::npos) << tree;
    }
}

// Run from the build tree, the game finds its content through the link named content beside it,
// and a copy without one says where it looked rather than reading the source tree behind it.
TEST(InstallTests, AGameFindsItsContentBesideItAndACopyWithoutItSaysWhereItLooked) {
    ScratchFolder scratch;
    EXPECT_EQ(fs::read_symlink(kBuildTree / "content"), kSourceTree / "content");
    const fs::path bin = scratch.Path() / "bin";
    fs::create_directories(bin);
    fs::copy_file(SPIRAL_BINARY, bin / "spiralmint");
    std::ofstream(scratch.Path() / "play.txt") << "wait 1\nexpect state Playing\n";
    const auto play = [&scratch, &bin] {
        return Shell("SDL_AUDIODRIVER=dummy " + Quoted(bin / "spiralmint") + " --script " + Quoted(scratch.Path() / "play.txt") +
                     " --data-dir " + Quoted(scratch.Path() / "data") + " > " + Quoted(scratch.Path() / "out.txt") + " 2>&1");
    };

    EXPECT_NE(play(), 0);
    const std::string out = Read(scratch.Path() / "out.txt");
    EXPECT_NE(out.find("no content beside the game (" + (bin / "content").string() + ")"), std::string::npos) << out;

    fs::create_directory_symlink(kSourceTree / "content", bin / "content");
    EXPECT_EQ(play(), 0) << Read(scratch.Path() / "out.txt");
}

// The package is made from a build of the game alone: its configuration has no test and no
// benchmark program for cpack to build first.
TEST(InstallTests, ThePackageConfigurationBuildsOnlyTheGame) {
    ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "package";
    ASSERT_EQ(Shell("cmake -S " + Quoted(kSourceTree) + " --preset package -B " + Quoted(folder) + " > " +
                    Quoted(scratch.Path() / "configure.log") + " 2>&1"),
              0)
        << Read(scratch.Path() / "configure.log");
    ASSERT_EQ(Shell("cmake --build " + Quoted(folder) + " --target help > " + Quoted(scratch.Path() / "targets.txt") + " 2>&1"), 0);
    const std::string targets = Read(scratch.Path() / "targets.txt");
    EXPECT_NE(targets.find("... spiralmint\n"), std::string::npos) << targets;
    for (const char* program : {"_tests\n", "Bench\n", "fuzz_"}) {
        EXPECT_EQ(targets.find(program), std::string::npos) << program;
    }
}

}  // namespace
