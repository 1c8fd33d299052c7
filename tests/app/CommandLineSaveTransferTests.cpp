/*
 * Checks that the command line accepts a save export or import with its file, and that either one
 * refuses the options that would start play.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string_view>;

// Each direction is tried apart, since the two cannot be combined. The first run also checks that
// the direction not asked for stays unset.
TEST(CommandLineSaveTransferTests, ExportAndImportTakeTheirFileAndMayNameTheDataFolder) {
    const CommandLine::Result exported = CommandLine::Parse(Args{"--export-save", "out.save", "--data-dir", "d"});
    ASSERT_EQ(exported.outcome, CommandLine::Outcome::Run) << exported.message;
    EXPECT_EQ(exported.options.exportSave, std::filesystem::path("out.save"));
    EXPECT_EQ(exported.options.dataDir, std::filesystem::path("d"));
    EXPECT_FALSE(exported.options.importSave);

    const CommandLine::Result imported = CommandLine::Parse(Args{"--import-save", "in.save"});
    ASSERT_EQ(imported.outcome, CommandLine::Outcome::Run) << imported.message;
    EXPECT_EQ(imported.options.importSave, std::filesystem::path("in.save"));
}

TEST(CommandLineSaveTransferTests, AMoveOfASavePlaysNothingElse) {
    // The last two cases are about the value: a missing one is reported as such, and an option in
    // its place is refused rather than taken as a file, so --import-save does not swallow
    // --data-dir.
    const std::vector<std::pair<Args, std::string_view>> cases{
        {{"--export-save", "a", "--import-save", "b"}, "--export-save moves a save and plays nothing"},
        {{"--import-save", "b", "--autoplay"}, "not with --autoplay"},
        {{"--export-save", "a", "--script", "play.txt"}, "not with --script"},
        {{"--import-save", "b", "--seconds", "3"}, "not with --seconds"},
        {{"--export-save"}, "--export-save expects a file after it"},
        {{"--import-save", "--data-dir"}, "--import-save expects a file, got '--data-dir'"},
    };
    for (const auto& [args, fragment] : cases) {
        const CommandLine::Result result = CommandLine::Parse(args);
        ASSERT_EQ(result.outcome, CommandLine::Outcome::Error) << fragment;
        EXPECT_NE(result.message.find(fragment), std::string::npos) << result.message;
    }
}

}  // namespace
