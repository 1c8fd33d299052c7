/*
 * Copies the running sound and haptic counters into plain name and count pairs, so sounds or calls
 * that come later do not alter a summary already taken.
 */
#include "platform/feedback/FeedbackSummary.h"

#include "platform/audio/SoundStarts.h"
#include "platform/services/HapticsService.h"

namespace Platform {

FeedbackSummary FeedbackSummary::Take() {
    FeedbackSummary summary;
    for (const auto& [name, count] : SoundStarts::All()) {
        summary.m_SoundsStarted.emplace_back(name, count);
    }
    // The kind's number also indexes the name table, so the two must keep the same order.
    for (std::size_t kind = 0; kind < kHapticCallKindCount; ++kind) {
        summary.m_HapticCalls.emplace_back(std::string(kHapticCallKindNames[kind]),
                                           HapticsService::CallCount(static_cast<HapticCallKind>(kind)));
    }
    return summary;
}

}  // namespace Platform
