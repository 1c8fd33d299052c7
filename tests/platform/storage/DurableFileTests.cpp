/*
 * Replaces, reads and moves real files, and checks the contents under each name, the wording of
 * errors and the number of system calls spent. A replacement writes to a temp name first and, for
 * a backup, goes through a staging name, so many tests end by listing the folder to catch
 * leftovers. The table of savings uses a FaultyFileSystem with no fault set, purely as a counter.
 */
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/DurableFile.h"
#include "support/BrowserSkip.h"
#include "support/FaultyFileSystem.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Puts no files down itself, so a test can start from a missing target.
class DurableFileTest : public StorageTestFolder {
protected:
    std::filesystem::path Target() const { return At("data.json"); }
};

constexpr DurableReplaceOptions kKeepBackup{.keepBackup = true};

TEST_F(DurableFileTest, ReplaceCreatesAMissingTarget) {
    const auto result = DurableFile::Replace(Target(), R"({"a":1})", kKeepBackup);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(Contents(Target()), R"({"a":1})");
    EXPECT_THAT(Names(), ElementsAre("data.json"));  // nothing to back up yet
}

// Two saves in a row show the backup moving along by one: it holds "first", then "second", and
// "first" is gone.
TEST_F(DurableFileTest, ReplaceKeepsThePreviousFileAsTheBackup) {
    Put(Target(), "first");
    ASSERT_TRUE(DurableFile::Replace(Target(), "second", kKeepBackup).ok);
    EXPECT_EQ(Contents(Target()), "second");
    EXPECT_EQ(Contents(DurableFile::BackupPath(Target())), "first");
    ASSERT_TRUE(DurableFile::Replace(Target(), "third", kKeepBackup).ok);
    EXPECT_EQ(Contents(Target()), "third");
    EXPECT_EQ(Contents(At("data.json.bak")), "second");
    EXPECT_THAT(Names(), ElementsAre("data.json", "data.json.bak"));
}

TEST_F(DurableFileTest, ReplaceWithoutBackupLeavesAnOldBackupAlone) {
    Put(Target(), "old");
    Put(At("data.json.bak"), "older");
    ASSERT_TRUE(DurableFile::Replace(Target(), "new", {}).ok);
    EXPECT_EQ(Contents(Target()), "new");
    EXPECT_EQ(Contents(At("data.json.bak")), "older");
}

TEST_F(DurableFileTest, ReplaceWritesLargeAndBinaryContentWhole) {
    // This makes 3145745 bytes; the extra 17 keep the size off round block sizes, so losing a last
    // partial block would show.
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The values repeat every 251 bytes, which does not divide the usual block sizes, so a
        // block written twice or in the wrong place would not match.
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    ASSERT_TRUE(DurableFile::Replace(Target(), bytes, {}).ok);
    EXPECT_EQ(Contents(Target()), bytes);
    // Empty content is a valid save, and nothing of the large file may remain under it.
    ASSERT_TRUE(DurableFile::Replace(Target(), "", {}).ok);
    EXPECT_EQ(Contents(Target()), "");
}

TEST_F(DurableFileTest, ReplaceIgnoresLeftoversOfAnInterruptedSave) {
    SKIP_IN_THE_BROWSER("no hard links or symbolic links to leave behind there");
    Put(Target(), "good");
    // Opening the stale temp through its link would put the new content into this file.
    Put(At("victim"), "not ours");
    // A stale temp that links elsewhere, and a stale backup staging file that is the target itself.
    ASSERT_EQ(::symlink(At("victim").c_str(), At("data.json.tmp").c_str()), 0);
    // This name is a second link to the target's own file, so truncating or writing it in place
    // would destroy the good save; the name has to be removed or replaced.
    ASSERT_EQ(::link(Target().c_str(), At("data.json.bak.tmp").c_str()), 0);
    const auto result = DurableFile::Replace(Target(), "better", kKeepBackup);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Contents(Target()), "better");
    EXPECT_EQ(Contents(At("data.json.bak")), "good");
    EXPECT_EQ(Contents(At("victim")), "not ours");
    EXPECT_THAT(Names(), ElementsAre("data.json", "data.json.bak", "victim"));
}

// What a replacement costs the disk, call by call: a flush of the new file and one of its folder,
// as any durable write needs, and for the backup a link and a rename; leftovers are looked for
// only where the create or the link finds one.
struct Saving {
    const char* name;
    bool targetThere;
    bool backupIsTheTarget;  // a kill between the two renames left the backup as the target's second link
    DurableReplaceOptions options;
    int syncs, links, renames, unlinks;
};
void PrintTo(const Saving& saving, std::ostream* out) { *out << saving.name; }

// WithBackup, counted out: two flushes for the new file and its folder, one link to the staging
// name, and two renames, staging to backup and temp to target. NotFlushed drops both flushes and
// nothing else. In the last row the staging name and the backup are links to one file, where POSIX
// rename does nothing and leaves both names, so a staging name left that way needs the one unlink.
const Saving kSavings[] = {
    {"FirstSave", false, false, kKeepBackup, 2, 0, 1, 0},
    {"WithBackup", true, false, kKeepBackup, 2, 1, 2, 0},
    {"WithoutBackup", true, false, {}, 2, 0, 1, 0},
    {"NotFlushed", true, false, {.keepBackup = true, .flush = false}, 0, 1, 2, 0},
    {"AfterAKillBetweenTheRenames", true, true, kKeepBackup, 2, 1, 2, 1},
};

class DurableFileCallsTest : public DurableFileTest, public testing::WithParamInterface<Saving> {};

TEST_P(DurableFileCallsTest, AReplacementMakesTheCallsItNeedsAndNoMore) {
    const Saving& saving = GetParam();
    // Rows that make no link do not depend on hard links, so they run in the browser too.
    if (saving.links > 0) {
        SKIP_IN_THE_BROWSER("no hard links there: the backup is a copy, flushed on its own");
    }
    if (saving.targetThere) {
        Put(Target(), "old");
        Put(At("data.json.bak"), "older");
    }
    if (saving.backupIsTheTarget) {
        // link fails when the new name already exists, so the backup put down above has to go
        // first.
        std::filesystem::remove(At("data.json.bak"));
        ASSERT_EQ(::link(Target().c_str(), At("data.json.bak").c_str()), 0);
    }
    using Call = TestSupport::FaultyFileSystem::Call;
    // Made after the preparation, so that the counts hold only the calls of the replacement.
    TestSupport::FaultyFileSystem files;

    ASSERT_TRUE(DurableFile::Replace(Target(), "new", saving.options).ok);

    EXPECT_EQ(files.Calls(Call::Sync), saving.syncs);
    EXPECT_EQ(files.Calls(Call::Link), saving.links);
    EXPECT_EQ(files.Calls(Call::Rename), saving.renames);
    EXPECT_EQ(files.Calls(Call::Unlink), saving.unlinks);
    EXPECT_EQ(Contents(Target()), "new");
    if (saving.targetThere) {
        // Without keepBackup the earlier backup has to stay exactly as it was.
        EXPECT_EQ(Contents(At("data.json.bak")), saving.options.keepBackup ? "old" : "older");
    }
    EXPECT_THAT(Names(), testing::Each(testing::Not(HasSubstr(".tmp")))) << "nothing is left behind";
}

INSTANTIATE_TEST_SUITE_P(Savings, DurableFileCallsTest, testing::ValuesIn(kSavings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurableFileTest, ReplaceIntoAMissingFolderFailsAndCreatesNothing) {
    const auto target = At("missing") / "data.json";
    const auto result = DurableFile::Replace(target, "x", kKeepBackup);
    EXPECT_FALSE(result.ok);
    // The temp file is created beside the target, so its name, and not the target's, is the one in
    // the error.
    EXPECT_THAT(result.error, HasSubstr("cannot create '" + target.string() + ".tmp'"));
    EXPECT_THAT(result.error, HasSubstr("No such file or directory"));
    EXPECT_TRUE(Names().empty());
}

TEST_F(DurableFileTest, ReplaceOfAFolderFailsAndLeavesItAsItWas) {
    std::filesystem::create_directory(Target());
    Put(Target() / "inside", "kept");
    // Both options run against the same folder, so the first refusal must leave it whole for the
    // second. With a backup asked for, the folder must not be moved to the backup's name either.
    for (const auto& options : {DurableReplaceOptions{}, kKeepBackup}) {
        const auto result = DurableFile::Replace(Target(), "x", options);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr("'" + Target().string() + "'"));
        EXPECT_THAT(result.error, HasSubstr("is a folder"));
        EXPECT_EQ(Contents(Target() / "inside"), "kept");
        EXPECT_THAT(Names(), ElementsAre("data.json"));
    }
}

TEST_F(DurableFileTest, ReadAllTellsMissingFromTooLargeFromReadable) {
    Put(Target(), "12345");
    auto read = DurableFile::ReadAll(Target(), 5);
    EXPECT_EQ(read.status, DurableReadStatus::Ok);
    EXPECT_EQ(read.bytes, "12345");
    EXPECT_TRUE(read.error.empty());

    // The limit is inclusive: 5 bytes pass with 5 and fail with 4, and then no part of the content
    // is handed out.
    read = DurableFile::ReadAll(Target(), 4);
    EXPECT_EQ(read.status, DurableReadStatus::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(read.error, "'" + Target().string() + "' is 5 bytes, more than the 4 allowed");

    read = DurableFile::ReadAll(At("absent.json"), 100);
    EXPECT_EQ(read.status, DurableReadStatus::NotFound);
    EXPECT_THAT(read.error, HasSubstr("absent.json"));

    std::filesystem::create_directory(At("folder"));
    // A folder exists but has no bytes to give, so it is neither NotFound nor judged by its size.
    read = DurableFile::ReadAll(At("folder"), 100);
    EXPECT_EQ(read.status, DurableReadStatus::ReadError);
    EXPECT_THAT(read.error, HasSubstr("not a regular file"));
}

TEST_F(DurableFileTest, ReadAllGivesBackBinaryContent) {
    // The length is given because the literal holds a zero byte, where the constructor without a
    // length would stop.
    const std::string bytes("a\0b\xff", 4);
    Put(Target(), bytes);
    const auto read = DurableFile::ReadAll(Target(), 1024);
    EXPECT_EQ(read.status, DurableReadStatus::Ok);
    EXPECT_EQ(read.bytes, bytes);
    Put(Target(), "");
    // An empty file is Ok and not an error, and its 0 bytes fit a limit of 0.
    EXPECT_EQ(DurableFile::ReadAll(Target(), 0).status, DurableReadStatus::Ok);
}

// Only the latest broken file is kept: what stood at the destination before is lost.
TEST_F(DurableFileTest, MoveAsideReplacesTheDestination) {
    Put(Target(), "broken");
    Put(At("data.json.corrupt"), "broken before");
    const auto result = DurableFile::MoveAside(Target(), At("data.json.corrupt"));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Contents(At("data.json.corrupt")), "broken");
    EXPECT_THAT(Names(), ElementsAre("data.json.corrupt"));

    // The first move took the source away, so this one has nothing to move.
    const auto missing = DurableFile::MoveAside(Target(), At("elsewhere"));
    EXPECT_FALSE(missing.ok);
    EXPECT_THAT(missing.error, HasSubstr("cannot move '" + Target().string() + "' aside"));
}

}  // namespace
}  // namespace Platform
