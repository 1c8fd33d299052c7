#include "app/SummaryOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

// Lines written before the split must land where they were meant to go.
void FlushStandardOutput() {
    std::cout.flush();
    std::fflush(stdout);
}

}  // namespace

SummaryOutput::SummaryOutput() {
    FlushStandardOutput();
    const int summary = ::dup(STDOUT_FILENO);
    if (summary < 0) {
        return;
    }
    if (::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        ::close(summary);
        return;
    }
    m_Summary = summary;
}

SummaryOutput::~SummaryOutput() {
    if (m_Summary < 0) {
        return;
    }
    FlushStandardOutput();
    ::dup2(m_Summary, STDOUT_FILENO);
    ::close(m_Summary);
}

void SummaryOutput::Write(std::string_view text) const {
    FlushStandardOutput();
    const int out = m_Summary >= 0 ? m_Summary : STDOUT_FILENO;
    while (!text.empty()) {
        const ssize_t written = ::write(out, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;  // a closed pipe: nobody is reading the summary
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}
