/*
 * Adds a small local rotation every frame, scaled by frame time; the defaults give 90 degrees per
 * second about z.
 */
#include "track/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/loop/Time.h"
#include "platform/object/Transform.h"

namespace Korvel::Track {

void Rotate::Update() {
    Platform::Transform& transform = GetTransform();
    const glm::vec3 turn = glm::radians(eulerAngles * speed * Platform::Time::DeltaTime());
    transform.SetLocalRotation(transform.GetLocalRotation() * glm::quat(turn));
}

}  // namespace Korvel::Track
