/*
 * Keeps one process-wide tally per motion kind, indexed by the enum's value.
 */
#include "platform/feedback/MotionStarts.h"

namespace Platform {

namespace {

// Built on first use, so a count works however early it comes.
std::array<int, kMotionKindCount>& Counts() {
    static std::array<int, kMotionKindCount> counts{};
    return counts;
}

}  // namespace

void MotionStarts::Count(MotionKind kind) {
    ++Counts()[static_cast<std::size_t>(kind)];
}

int MotionStarts::Of(MotionKind kind) {
    return Counts()[static_cast<std::size_t>(kind)];
}

void MotionStarts::Reset() {
    Counts().fill(0);
}

}  // namespace Platform
