#pragma once

#include <cstdint>

#include "platform/feedback/FeedbackStep.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Platform {

// Turns a target object on or off, or toggles it. Played backwards it does the opposite, so the
// reverse of "activate the content root, then pop it in" ends with the root deactivated.
class FeedbackSetActive : public FeedbackStep {
public:
    enum class States : std::uint8_t { Active, Inactive, Toggle };

    FeedbackSetActive() { m_Label = "Set Active"; }

    Ref<GameObject> m_Target;
    States m_State = States::Active;

protected:
    // Remembers the target's own active flag, which a reset gives back.
    void CustomInitialization(GameObject& owner) override;
    void CustomPlayFeedback(glm::vec3 position, float intensity) override;
    void CustomReset() override;

private:
    bool m_InitialActive = false;
};

}  // namespace Platform
