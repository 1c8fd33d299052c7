/*
 * Takes the lock of a data folder and checks that it goes to one holder at a time, that a refusal
 * caused by a holder is marked busy while a failure to open is not, and that the folder can be
 * taken again once the holder is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "support/BrowserSkip.h"

namespace Platform {
namespace {

using testing::HasSubstr;

class DataFolderLockTest : public StorageTestFolder {};

// The lock is per open file, so a second taker in this process meets it as another game would.
TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    SKIP_IN_THE_BROWSER("no file locks there; a second tab is turned away by the page's Web Lock (tests/web)");
    DataFolderLock::Result first = DataFolderLock::Take(m_Folder);
    ASSERT_NE(first.lock, nullptr) << first.error;

    const DataFolderLock::Result second = DataFolderLock::Take(m_Folder);
    EXPECT_EQ(second.lock, nullptr);
    EXPECT_TRUE(second.busy);
    EXPECT_THAT(second.error, HasSubstr("another Spiral Mint is using the data folder '" + m_Folder.string() + "'"));

    // The result owns the lock through its pointer, so this reset is what gives the folder up.
    first.lock.reset();
    EXPECT_NE(DataFolderLock::Take(m_Folder).lock, nullptr);
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheLockIsAnErrorNotBusy) {
    // Nothing creates this folder, so there is no place to open a lock in.
    const DataFolderLock::Result taken = DataFolderLock::Take(At("missing"));
    EXPECT_EQ(taken.lock, nullptr);
    EXPECT_FALSE(taken.busy);
    EXPECT_THAT(taken.error, HasSubstr("cannot open"));
}

}  // namespace
}  // namespace Platform
