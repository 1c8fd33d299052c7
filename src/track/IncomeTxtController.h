#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::Track {

// A floating amount over a gate: faces the camera when it appears and, half a second later,
// shows its follow-up effect.
class IncomeTxtController : public Platform::Component {
public:
    static constexpr float kFeedbackDelay = 0.5f;

    Platform::Ref<Platform::Text> m_TextMesh;
    Platform::Ref<Platform::GameObject> m_Feedback;  // may be none
    Platform::Ref<Platform::GameObject> m_Canvas;

    void OnEnable() override;
    // Writes the amount and fits the label's width to it, so labels kept apart on screen take
    // the room their text takes, not a fixed box's.
    void Show(const std::string& _amount);
};

}  // namespace Korvel::Track
