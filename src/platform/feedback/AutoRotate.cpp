/*
 * Adds a small turn at every Update, scaled by the frame's time so that the speed does not depend
 * on the frame rate.
 */
#include "platform/feedback/AutoRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Time.h"
#include "platform/object/Transform.h"

namespace Platform {

void AutoRotate::Update() {
    if (!m_On) {
        return;
    }
    Transform& transform = GetTransform();
    // Multiplying on the right keeps the turn in local axes; 90 degrees per second over 0.1 s adds
    // 9.
    transform.SetLocalRotation(transform.GetLocalRotation() * glm::quat(glm::radians(m_DegreesPerSecond * Time::DeltaTime())));
}

}  // namespace Platform
