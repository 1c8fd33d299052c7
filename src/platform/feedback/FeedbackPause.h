#pragma once

#include "platform/feedback/FeedbackStep.h"

namespace Platform {

// Holds the steps after it: the player starts them only once this step has finished (its initial
// delay, then its duration, repeats included). "Scale out, pause, deactivate" reads as written.
class FeedbackPause : public FeedbackStep {
public:
    FeedbackPause() { m_Label = "Pause"; }

    float m_PauseDuration = 1.0f;

    bool HoldsSequence() const override { return true; }
    float GetFeedbackDuration() const override { return ApplyTimeMultiplier(m_PauseDuration); }
    void SetFeedbackDuration(float duration) override { m_PauseDuration = duration; }

protected:
    void CustomPlayFeedback(glm::vec3, float) override {}
};

}  // namespace Platform
