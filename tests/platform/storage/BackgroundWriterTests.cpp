/*
 * Checks a writer that takes successive contents for one file and puts them on disk, either in the
 * background or when flushed, dropping content that is replaced before its turn. The tests hand
 * content over with Submit, wait with Flush or by destroying the writer, then compare the files
 * and the collected outcomes. Two of them swap in a file system that holds or fails calls, so the
 * order in which it and the writer are made and destroyed matters.
 */
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/PosixFileSystem.h"
#include "support/FaultyFileSystem.h"

namespace Platform {
namespace {

using testing::ElementsAre;

// A disk whose flushes wait until the test opens the gate, so a write can be held in progress
// while more content is handed over.
class GatedFileSystem : public PosixFileSystem {
public:
    GatedFileSystem() { FileSystem::SetCurrentForTests(this); }
    ~GatedFileSystem() override {
        // Lets go a write still held in Sync, which would otherwise wait for ever.
        Open();
        FileSystem::SetCurrentForTests(nullptr);
    }

    int Sync(int fd) override {
        std::unique_lock lock(m_Mutex);
        // Counts arrivals and never goes down, so WaitForAWrite returns at once if a write got
        // here first.
        ++m_Waiting;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Open; });
        return PosixFileSystem::Sync(fd);
    }
    void WaitForAWrite() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Waiting > 0; });
    }
    void Open() {
        std::lock_guard lock(m_Mutex);
        // The gate stays open: later flushes, such as the one for "third", pass without stopping.
        m_Open = true;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Waiting = 0;
    bool m_Open = false;
};

class BackgroundWriterTest : public StorageTestFolder {
protected:
    std::filesystem::path Target() const { return At("data.json"); }
};

TEST_F(BackgroundWriterTest, TheNewestContentWinsAndNothingIsWrittenOutOfOrder) {
    // Declared before the writer and so destroyed after it: the writer finishes while this disk is
    // still in place.
    GatedFileSystem disk;
    BackgroundWriter writer(Target(), {.keepBackup = true});
    writer.Submit("first");
    disk.WaitForAWrite();  // "first" is being written
    writer.Submit("second");
    writer.Submit("third");  // "second" was still waiting: it is dropped
    disk.Open();
    writer.Flush();

    EXPECT_EQ(Contents(Target()), "third");
    // Writing "third" turned the file it replaced into the backup. Had "second" been written in
    // between, it would stand here instead.
    EXPECT_EQ(Contents(At("data.json.bak")), "first");
    const std::vector<DurableFileResult> outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2U) << "one write for 'first', one for 'third'";
    EXPECT_TRUE(outcomes[0].ok && outcomes[1].ok);
    EXPECT_TRUE(writer.TakeOutcomes().empty()) << "outcomes are collected once";
}

TEST_F(BackgroundWriterTest, AFailedWriteIsAnOutcomeAndTheNextOneTriesAgain) {
    BackgroundWriter writer(Target(), {.keepBackup = true});
    {
        TestSupport::FaultyFileSystem disk;
        disk.Fail(TestSupport::FaultyFileSystem::Call::Write, ENOSPC);
        writer.Submit("lost to a full disk");
        // Flushing inside the block makes sure the write meets the faulty disk, not the ordinary
        // one that returns after it.
        writer.Flush();
    }
    writer.Submit("kept");
    writer.Flush();

    const std::vector<DurableFileResult> outcomes = writer.TakeOutcomes();
    ASSERT_EQ(outcomes.size(), 2U);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_THAT(outcomes[0].error, testing::HasSubstr("No space left on device"));
    EXPECT_TRUE(outcomes[1].ok);
    EXPECT_EQ(Contents(Target()), "kept");
}

TEST_F(BackgroundWriterTest, TheWriterWritesWhatIsWaitingBeforeItGoes) {
    {
        BackgroundWriter writer(Target(), {});
        for (int save = 1; save <= 50; ++save) {
            writer.Submit("save " + std::to_string(save));
        }
    }
    // How many of the 50 saves reach the disk depends on timing; just the last is certain, written
    // at the latest by the destructor.
    EXPECT_EQ(Contents(Target()), "save 50");
    EXPECT_THAT(Names(), ElementsAre("data.json"));
}

// A throwaway file waits for the flush: the disk sees the newest content once.
TEST_F(BackgroundWriterTest, AWriterForTheFlushWritesOnlyTheNewestWhenFlushedOrGone) {
    {
        BackgroundWriter writer(Target(), {.flush = false}, BackgroundWriter::When::OnFlush);
        writer.Submit("save 1");
        writer.Submit("save 2");
        EXPECT_FALSE(std::filesystem::exists(Target())) << "nothing is written before the flush";
        writer.Flush();
        EXPECT_EQ(Contents(Target()), "save 2");
        // A single outcome shows that "save 1" was replaced in the queue without a write of its
        // own.
        EXPECT_EQ(writer.TakeOutcomes().size(), 1U);
        // No flush follows, so the destructor has to write this one.
        writer.Submit("save 3");
    }
    EXPECT_EQ(Contents(Target()), "save 3");
    EXPECT_THAT(Names(), ElementsAre("data.json"));
}

}  // namespace
}  // namespace Platform
