#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/DurableFile.h"

namespace Platform {

// Replaces one file durably on a worker thread, so the caller's thread only hands the bytes over:
// on phone flash a flush to disk can take tens of milliseconds, a visible hitch in a frame.
// - The newest content wins: content still waiting when newer content comes is dropped (the
//   newer holds all of it), so a slow disk never builds a queue.
// - Writes never overlap and never reorder: one worker writes one content at a time, in order.
// - Flush waits until everything handed over so far is on disk; the destructor flushes too.
// - A writer for files nobody reads before the run ends (a balancing run's throwaway save, handed
//   over every two seconds of play) can hold the newest content until Flush or the end instead
//   of writing each: the disk then sees one write, not thousands.
// The outcome of each write is kept for the caller to collect and report on its own thread.
class BackgroundWriter {
public:
    enum class When { AtOnce, OnFlush };

    BackgroundWriter(std::filesystem::path target, DurableReplaceOptions options, When when = When::AtOnce);
    ~BackgroundWriter();

    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Submit(std::string bytes);
    void Flush();
    // The outcomes of the writes finished since the last call, oldest first.
    std::vector<DurableFileResult> TakeOutcomes();

private:
    void Work();

    const std::filesystem::path m_Target;
    const DurableReplaceOptions m_Options;
    const When m_When;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;  // new content, or stopping
    std::condition_variable m_Idle;  // nothing waiting and nothing being written
    std::optional<std::string> m_Waiting;
    bool m_Writing = false;
    bool m_Stopping = false;
    bool m_Flushing = false;
    std::vector<DurableFileResult> m_Outcomes;
    std::thread m_Worker;  // last: it starts once everything it uses exists
};

}  // namespace Platform
