/*
 * Stands in for a real feedback step and keeps a record of what its player asks of it. Plays go to
 * the step's own list and to the test's shared journal, while initialisations, stops and resets
 * are counted. Two flags make it throw instead, to exercise the player's error handling.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackStep.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace TestSupport {

// A feedback step that notes every hook call: plays with their frame, position, intensity and
// direction, and writes its label to a journal shared by the steps of one test.
class RecordingStep : public Platform::FeedbackStep {
public:
    struct Play {
        std::int64_t frame;
        glm::vec3 position;
        float intensity;
        bool forwards;
    };

    // The journal is kept by reference, so it must outlive any play of this step.
    RecordingStep(std::vector<std::string>& journal, std::string label) : m_Journal(journal) {
        m_Label = std::move(label);
    }

    std::vector<Play> m_Plays;
    int m_Initializations = 0;
    Platform::GameObject* m_Owner = nullptr;
    int m_Stops = 0;
    int m_Resets = 0;
    float m_Duration = 0.0f;
    bool m_ThrowOnPlay = false;
    bool m_ThrowOnInitialization = false;

    std::vector<std::int64_t> PlayedFrames() const {
        std::vector<std::int64_t> frames;
        for (const Play& play : m_Plays) {
            frames.push_back(play.frame);
        }
        return frames;
    }

    // The duration is stored unscaled and multiplied on each read, so 0.2 at a multiplier of 2
    // reads as 0.4.
    float GetFeedbackDuration() const override { return ApplyTimeMultiplier(m_Duration); }
    void SetFeedbackDuration(float duration) override { m_Duration = duration; }

protected:
    void CustomInitialization(Platform::GameObject& owner) override {
        // Throws before counting, so a failed initialisation leaves no trace in the record.
        if (m_ThrowOnInitialization) {
            throw std::runtime_error(m_Label + " could not initialise");
        }
        ++m_Initializations;
        m_Owner = &owner;
    }
    void CustomPlayFeedback(glm::vec3 position, float intensity) override {
        // A failed play likewise reaches neither the play list nor the journal.
        if (m_ThrowOnPlay) {
            throw std::runtime_error(m_Label + " failed to play");
        }
        m_Plays.push_back({Platform::Time::FrameCount(), position, intensity, NormalPlayDirection()});
        m_Journal.push_back(m_Label);
    }
    void CustomStopFeedback() override { ++m_Stops; }
    void CustomReset() override { ++m_Resets; }

private:
    std::vector<std::string>& m_Journal;
};

}  // namespace TestSupport
