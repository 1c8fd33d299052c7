/*
 * Gathers the separate sound, haptic and motion tallies into one plain value, so a reader gets a
 * snapshot that later plays do not change.
 */
#include "platform/feedback/FeedbackSummary.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundStarts.h"
#include "platform/feedback/MotionStarts.h"
#include "platform/loop/Engine.h"
#include "platform/services/HapticsService.h"

namespace Platform {

FeedbackSummary FeedbackSummary::Take() {
    FeedbackSummary summary;
    for (const auto& [name, count] : SoundStarts::All()) {
        summary.m_SoundsStarted.emplace_back(name, count);
    }
    // Without a current engine or an audio device the clock stays empty, which a reader can tell
    // apart from a clock at 0.
    if (Engine* engine = Engine::TryCurrent(); engine != nullptr && engine->GetAudio() != nullptr) {
        summary.m_OutputClock = engine->GetAudio()->Clock();
    }
    summary.m_LastSoundStarts.assign(SoundStarts::LastStarts().begin(), SoundStarts::LastStarts().end());
    // Walking the kinds by index gives a kind with no calls its entry too; the name table must
    // keep the enum's order.
    for (std::size_t kind = 0; kind < kHapticCallKindCount; ++kind) {
        summary.m_HapticCalls.emplace_back(std::string(kHapticCallKindNames[kind]),
                                           HapticsService::CallCount(static_cast<HapticCallKind>(kind)));
    }
    for (std::size_t kind = 0; kind < kMotionKindCount; ++kind) {
        summary.m_MotionSteps.emplace_back(std::string(kMotionKindNames[kind]), MotionStarts::Of(static_cast<MotionKind>(kind)));
    }
    return summary;
}

}  // namespace Platform
