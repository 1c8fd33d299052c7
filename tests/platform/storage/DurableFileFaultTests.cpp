/*
 * Makes file system calls fail, fall short or stop midway during a replacement, and checks what
 * the folder holds afterwards. The fault table and the kill sweep both finish with an undisturbed
 * save, to show that nothing left behind blocks it. A FaultyFileSystem is never handed to Replace:
 * it acts for as long as it is in scope, so its block has to close before that last save. The
 * other tests put folders, links and a fifo in the way instead of faults.
 */
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/DurableFile.h"
#include "support/BrowserSkip.h"
#include "support/FaultyFileSystem.h"

namespace Platform {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Call = TestSupport::FaultyFileSystem::Call;

constexpr DurableReplaceOptions kKeepBackup{.keepBackup = true};

class DurableFileFaultTest : public StorageTestFolder {
protected:
    // The old and older contents differ from each other and from what the tests write, so a check
    // can tell which file ended up under which name.
    void SetUp() override {
        StorageTestFolder::SetUp();
        Put(Target(), "old");
        Put(At("data.json.bak"), "older");
    }
    std::filesystem::path Target() const { return At("data.json"); }
};

// One fault in a replacement with a backup, and what the folder must hold after it.
struct Fault {
    const char* name;
    // Runs on a fresh file system before the replacement starts, so the fault is armed for its
    // first call.
    std::function<void(TestSupport::FaultyFileSystem&)> inject;
    bool ok;
    const char* target;  // the content data.json holds afterwards
    const char* error;   // a fragment of the error, when not ok
};
// GoogleTest finds this by argument-dependent lookup and shows a failing case by its name.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// The optional third argument of Fail is the number of such calls let through first. A replacement
// with a backup renames twice, so without the argument the backup's rename fails, and with 1 the
// final one does. In the same way Sync with 1 spares the flush of the new file and hits that of
// the folder.
const Fault kFaults[] = {
    {"DiskFull", [](auto& files) { files.Fail(Call::Write, ENOSPC); }, false, "old", "No space left on device"},
    {"WriteError", [](auto& files) { files.Fail(Call::Write, EIO); }, false, "old", "cannot write"},
    {"FlushError", [](auto& files) { files.Fail(Call::Sync, EIO); }, false, "old", "cannot flush"},
    {"CreateRefused", [](auto& files) { files.Fail(Call::Open, EACCES); }, false, "old", "cannot create"},
    // A read-only folder refuses even the removal of a name that is not there: it is named as
    // what it is, not as names taken by folders.
    {"ReadOnlyFolder", [](auto& files) { files.Fail(Call::Unlink, EROFS); files.Fail(Call::Open, EROFS); }, false, "old",
     "is read-only (make it writable, or give the game another folder): Read-only file system"},
    {"FolderNotWritable", [](auto& files) { files.Fail(Call::Unlink, EACCES); files.Fail(Call::Open, EACCES); }, false,
     "old", "is read-only (make it writable, or give the game another folder): Permission denied"},
    {"LinkError", [](auto& files) { files.Fail(Call::Link, EIO); }, false, "old", "cannot keep"},
    {"BackupRenameError", [](auto& files) { files.Fail(Call::Rename, EIO); }, false, "old", "cannot keep"},
    {"FinalRenameError", [](auto& files) { files.Fail(Call::Rename, EXDEV, 1); }, false, "old", "cannot rename"},
    // What still works: a file system without hard links gets a copied backup, and short writes
    // are continued until everything is written.
    {"NoHardLinks", [](auto& files) { files.Fail(Call::Link, EPERM); }, true, "new content", ""},
    {"ShortWrites", [](auto& files) { files.ShortWrites(3); }, true, "new content", ""},
    // The new content is in place, but the folder's entry may not survive a power cut: said so.
    {"FolderFlushError", [](auto& files) { files.Fail(Call::Sync, EIO, 1); }, false, "new content", "may not survive a power cut"},
};

class DurableFileFaultTableTest : public DurableFileFaultTest, public testing::WithParamInterface<Fault> {};

TEST_P(DurableFileFaultTableTest, AFaultLeavesAWholeFileAndNoLeftovers) {
    // The row counts on the second flush being the folder's. The match is by name, so renaming the
    // row in the table would lose the skip.
    if (std::string_view(GetParam().name) == "FolderFlushError") {
        SKIP_IN_THE_BROWSER("without hard links the backup's copy is flushed first and takes the fault");
    }
    {
        // The block ends before the checks, so the contents are read and the next save is made
        // without the fault.
        TestSupport::FaultyFileSystem files;
        GetParam().inject(files);
        const DurableFileResult result = DurableFile::Replace(Target(), "new content", kKeepBackup);
        EXPECT_EQ(result.ok, GetParam().ok) << result.error;
        EXPECT_THAT(result.error, HasSubstr(GetParam().error));
    }
    EXPECT_EQ(Contents(Target()), GetParam().target);
    // The backup is put in place before the target is renamed, so a fault after that step, as in
    // FinalRenameError, can leave "old" here, while an earlier one leaves "older".
    EXPECT_THAT(Contents(At("data.json.bak")), AnyOf("older", "old"));
    EXPECT_THAT(Names(), ElementsAre("data.json", "data.json.bak"));
    // Nothing the fault left behind stands in the way of the next save.
    ASSERT_TRUE(DurableFile::Replace(Target(), "next", kKeepBackup).ok);
    EXPECT_EQ(Contents(Target()), "next");
}

INSTANTIATE_TEST_SUITE_P(Faults, DurableFileFaultTableTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeats one save, killed before call 0, then before call 1 and so on, until a run outlives its
// kill point and reports success. This tries each gap between the calls without writing down how
// many there are.
TEST_F(DurableFileFaultTest, AKillBetweenAnyTwoStepsLeavesTheOldOrTheNewFileWhole) {
    bool completed = false;
    for (int step = 0; !completed; ++step) {
        // Stops the loop if no run ever succeeds, for instance because Replace fails for another
        // reason.
        ASSERT_LT(step, 100) << "a replacement takes a few dozen calls at most";
        // The save that closes each round leaves "after" in the target, so both files are put back
        // to the same start.
        Put(Target(), "old");
        Put(At("data.json.bak"), "older");
        {
            TestSupport::FaultyFileSystem files;
            files.KillBefore(step);
            // The kill is an exception that unwinds out of Replace, so the assignment is not
            // reached and completed stays false for another round.
            try {
                completed = DurableFile::Replace(Target(), "new content", kKeepBackup).ok;
            } catch (const TestSupport::FaultyFileSystem::Killed&) {
            }
        }
        SCOPED_TRACE("killed before call " + std::to_string(step));
        EXPECT_THAT(Contents(Target()), AnyOf("old", "new content"));
        EXPECT_THAT(Contents(At("data.json.bak")), AnyOf("older", "old"));
        // The order of the two renames is what is checked here. Between them "old" stands under
        // both names, whereas the other order would have a moment with the new file in place and
        // "older" still as its backup.
        if (Contents(Target()) == "new content") {
            EXPECT_EQ(Contents(At("data.json.bak")), "old") << "the previous file is the backup once the new one is in place";
        }
        // The next run's save clears whatever the kill left.
        ASSERT_TRUE(DurableFile::Replace(Target(), "after", kKeepBackup).ok);
        EXPECT_THAT(Names(), ElementsAre("data.json", "data.json.bak"));
    }
}

// Leftovers that a crash, a tool or a player may leave at the names a save uses.
struct Leftover {
    const char* name;
    const char* path;
    // Decides the way out that is expected: an empty folder may be cleared away, a full one has to
    // be stepped around.
    bool withFileInside;
    const char* backup;   // what data.json.bak holds afterwards, "" when the leftover stays there
    const char* warning;  // a fragment of the result's warning
};
void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }

// Only the last row expects a warning: the backup's own name is held by a full folder, so the save
// succeeds without keeping one.
const Leftover kLeftovers[] = {
    {"EmptyFolderAtTemp", "data.json.tmp", false, "old", ""},
    {"FullFolderAtTemp", "data.json.tmp", true, "old", ""},
    {"FullFolderAtBackupStaging", "data.json.bak.tmp", true, "old", ""},
    {"EmptyFolderAtBackup", "data.json.bak", false, "old", ""},
    {"FullFolderAtBackup", "data.json.bak", true, "", "no backup is kept"},
};

// Built on the plain folder and not on the fixture above, whose data.json.bak is a file and would
// keep a row from making a folder of that name.
class DurableFileLeftoverTest : public StorageTestFolder, public testing::WithParamInterface<Leftover> {};

TEST_P(DurableFileLeftoverTest, NoLeftoverBlocksSaving) {
    const Leftover& leftover = GetParam();
    Put(At("data.json"), "old");
    std::filesystem::create_directory(At(leftover.path));
    if (leftover.withFileInside) {
        Put(At(leftover.path) / "inside", "kept");
    }
    // A full folder is still there at the second save, so stepping around it has to work more than
    // once.
    for (int save = 0; save < 2; ++save) {
        const DurableFileResult result = DurableFile::Replace(At("data.json"), "new", kKeepBackup);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_THAT(result.warning, HasSubstr(leftover.warning));
        // Only the first save has "old" to back up; by the second, the target already holds "new".
        if (save == 0 && *leftover.backup != '\0') {
            EXPECT_EQ(Contents(At("data.json.bak")), leftover.backup);
        }
    }
    EXPECT_EQ(Contents(At("data.json")), "new");
    if (leftover.withFileInside) {
        EXPECT_EQ(Contents(At(leftover.path) / "inside"), "kept") << "a folder with files in it is never removed";
    }
    // The dot after .tmp matters: a folder named data.json.tmp is a leftover that may stay, while
    // a name that goes on after it would be a temp file of the save itself.
    for (const std::string& name : Names()) {
        EXPECT_THAT(name, testing::Not(HasSubstr(".tmp."))) << "a stepped-around temp file is not left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, DurableFileLeftoverTest, testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

// The same obstacle as in FullFolderAtBackup, but requireBackup turns the warning into an error,
// which has to be found before the target is replaced.
TEST_F(DurableFileFaultTest, ARequiredBackupThatCannotBeKeptChangesNothing) {
    // SetUp left a file at this name, and a folder cannot be created over it.
    std::filesystem::remove(At("data.json.bak"));
    std::filesystem::create_directory(At("data.json.bak"));
    Put(At("data.json.bak") / "inside", "kept");

    const DurableFileResult result =
        DurableFile::Replace(Target(), "new", {.keepBackup = true, .requireBackup = true, .flush = true});

    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, HasSubstr("no backup is kept"));
    EXPECT_EQ(Contents(Target()), "old");
    EXPECT_EQ(Contents(At("data.json.bak") / "inside"), "kept");
    EXPECT_THAT(Names(), ElementsAre("data.json", "data.json.bak"));
}

// A rename onto the link's own name would swap the link for a plain file, so the link has to be
// resolved first. The backup then belongs beside the real file, as elsewhere/save.json.bak.
TEST_F(DurableFileFaultTest, ALinkedTargetIsWrittenThroughAndBackedUpBesideItsFile) {
    std::filesystem::create_directory(At("elsewhere"));
    const auto real = At("elsewhere") / "save.json";
    Put(real, "player's save");
    std::filesystem::remove(Target());
    std::filesystem::create_symlink(real, Target());

    ASSERT_TRUE(DurableFile::Replace(Target(), "new", kKeepBackup).ok);

    EXPECT_TRUE(std::filesystem::is_symlink(Target())) << "the link stays a link";
    EXPECT_EQ(Contents(real), "new");
    EXPECT_EQ(Contents(At("elsewhere") / "save.json.bak"), "player's save");
    EXPECT_EQ(DurableFile::Resolve(Target()), std::filesystem::canonical(real));
}

TEST_F(DurableFileFaultTest, WhatIsNotAFileIsRefusedAndLeftAlone) {
    SKIP_IN_THE_BROWSER("no fifos there");
    Put(At("file"), "someone's");
    std::filesystem::create_symlink(At("file"), At("link"));
    std::filesystem::create_symlink(At("missing"), At("dangling"));
    // Opening a fifo can wait for someone at its other end, so a replacement that simply opened
    // its target might hang here.
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0644), 0);
    // With followLinks off the link itself is judged, so "link" is refused although a regular file
    // stands behind it. The dangling case follows its link and fails because nothing is there.
    const DurableReplaceOptions noLinks{.keepBackup = false, .flush = true, .followLinks = false};
    struct Case {
        const char* name;
        DurableReplaceOptions options;
        const char* error;
    };
    for (const Case& refused : {Case{"link", noLinks, "is a symbolic link"}, Case{"pipe", noLinks, "not a regular file"},
                                Case{"pipe", kKeepBackup, "not a regular file"},
                                Case{"dangling", kKeepBackup, "cannot be reached"}}) {
        SCOPED_TRACE(refused.name);
        const DurableFileResult result = DurableFile::Replace(At(refused.name), "dump", refused.options);
        EXPECT_FALSE(result.ok);
        EXPECT_THAT(result.error, HasSubstr(refused.error));
    }
    EXPECT_EQ(Contents(At("file")), "someone's");
    EXPECT_TRUE(std::filesystem::is_symlink(At("link")));
    EXPECT_TRUE(std::filesystem::is_fifo(At("pipe")));
    // The full list also shows that no refused call left a temp file or a backup behind.
    EXPECT_THAT(Names(), ElementsAre("dangling", "data.json", "data.json.bak", "file", "link", "pipe"));
}

}  // namespace
}  // namespace Platform
