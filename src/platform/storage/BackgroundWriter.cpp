#include "platform/storage/BackgroundWriter.h"

#include <utility>

#include <sched.h>

namespace Platform {

BackgroundWriter::BackgroundWriter(std::filesystem::path target, DurableReplaceOptions options, When when)
    : m_Target(std::move(target)), m_Options(options), m_When(when), m_Worker([this] { Work(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_one();
    m_Worker.join();  // the worker writes what is still waiting before it stops
}

void BackgroundWriter::Submit(std::string bytes) {
    {
        std::lock_guard lock(m_Mutex);
        m_Waiting = std::move(bytes);
    }
    if (m_When == When::AtOnce) {
        m_Wake.notify_one();
    }
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(m_Mutex);
    m_Flushing = true;
    m_Wake.notify_one();
    m_Idle.wait(lock, [this] { return !m_Waiting && !m_Writing; });
    m_Flushing = false;
}

std::vector<DurableFileResult> BackgroundWriter::TakeOutcomes() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Outcomes, {});
}

void BackgroundWriter::Work() {
    // A batch thread does not take the core from the thread that woke it: the frame that hands
    // over a save goes on at once, and the write runs beside or after it.
#ifndef __EMSCRIPTEN__  // no such call in a browser, whose game saves at once (see GameSession)
    const sched_param batch{};
    sched_setscheduler(0, SCHED_BATCH, &batch);
#endif
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return (m_Waiting && (m_When == When::AtOnce || m_Flushing)) || m_Stopping; });
        if (!m_Waiting) {
            return;  // stopping, with nothing left to write
        }
        const std::string bytes = std::move(*m_Waiting);
        m_Waiting.reset();
        m_Writing = true;
        lock.unlock();
        DurableFileResult outcome = DurableFile::Replace(m_Target, bytes, m_Options);
        lock.lock();
        m_Writing = false;
        m_Outcomes.push_back(std::move(outcome));
        if (!m_Waiting) {
            m_Idle.notify_all();
        }
    }
}

}  // namespace Platform
