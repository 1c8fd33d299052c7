/*
 * Holds the state of one finger and turns it into callbacks. A press notifies at once, while moves
 * only store the position for Update to report, so several moves within a frame merge into one
 * delta.
 */
#include "platform/input/TouchArea.h"

#include <string>

#include "platform/object/GameObject.h"

namespace Platform {

void TouchArea::FingerDown(int fingerId, const glm::vec2& screenPosition) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    m_Finger = Finger{fingerId, screenPosition, screenPosition, screenPosition, true};
    m_OnFingerEnter.Invoke("finger enter of the touch area '" + GetGameObject().GetName() + "'",
                           Gesture{fingerId, screenPosition, screenPosition, glm::vec2(0.0f)});
}

void TouchArea::FingerMove(const glm::vec2& screenPosition, bool over) {
    if (m_Finger) {
        m_Finger->position = screenPosition;
        m_Finger->over = over;
    }
}

void TouchArea::FingerUp() {
    m_Finger.reset();
}

void TouchArea::Update() {
    if (!m_Finger) {
        return;
    }
    const Gesture gesture{m_Finger->id, m_Finger->position, m_Finger->start,
                          m_Finger->position - m_Finger->lastFramePosition};
    // Stored before the listeners run, because one that disables the area empties m_Finger. With x
    // going from 100 to 130, this frame reports 30 and a still next frame 0.
    m_Finger->lastFramePosition = m_Finger->position;
    if (m_Finger->over) {
        m_OnFingerOver.Invoke("finger over of the touch area '" + GetGameObject().GetName() + "'", gesture);
    }
}

void TouchArea::OnDisable() {
    m_Finger.reset();
}

}  // namespace Platform
