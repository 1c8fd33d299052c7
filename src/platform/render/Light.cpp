/*
 * Registers with the current RenderRegistry while enabled and derives its direction by turning +Z
 * by its object's rotation, normalised against rounding.
 */
#include "platform/render/Light.h"

#include "platform/object/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace Platform {

glm::vec3 Light::GetDirection() const {
    return glm::normalize(GetTransform().GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

void Light::OnEnable() {
    RenderRegistry::Current().Add(*this);
}

void Light::OnDisable() {
    RenderRegistry::Current().Remove(*this);
}

}  // namespace Platform
