#pragma once

#include <glm/glm.hpp>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/TouchArea.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Korvel::Feedback {

// Shows the player that a tap on the play field was taken, where the finger landed: the ripple
// (an element inside the field) is put under the finger and its feedback plays (it swells and
// fades). Every press on the field shows one; a press that a button takes is the button's.
// It sits on the touch area's own object and listens to that area while it is enabled.
class TouchRipple : public Platform::Component {
public:
    // A child of the touch area's rectangle, its pivot at its centre.
    Platform::Ref<Platform::RectTransform> m_Ripple;
    Platform::Ref<Platform::FeedbackPlayer> m_Feedbacks;

    void OnEnable() override;
    void OnDisable() override;

    // Puts the ripple at `screenPosition` (pixels, origin top-left, y down) and plays it.
    void Show(glm::vec2 screenPosition);

private:
    Platform::TouchArea* Area() const { return GetGameObject().GetComponent<Platform::TouchArea>(); }

    int m_Listener = 0;
};

}  // namespace Korvel::Feedback
