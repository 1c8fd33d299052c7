#pragma once

#include <glm/glm.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider.h"

namespace Platform {

// One collider met by a ray, box or sphere cast. The references read as none once the collider
// or its object is destroyed, so a hit may be kept past the frame it was cast in.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    glm::vec3 point{0.0f};   // where the cast first touches the collider, in world space
    glm::vec3 normal{0.0f};  // the collider's surface normal there, facing the cast
    float distance = 0.0f;   // along the cast's direction from its origin to the touch
};

}  // namespace Platform
