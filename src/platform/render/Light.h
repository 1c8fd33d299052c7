#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

// A directional light, like the sun: it shines along its object's forward (local +Z) everywhere
// at once, so only the rotation of its object matters. While enabled on an active object it
// lights every lit material; with several, the first one enabled lights the scene and the others
// wait their turn. Where it does not reach, RenderSettings' ambient light remains.
class Light : public Component {
public:
    glm::vec3 m_Color{1.0f, 0.96f, 0.9f};
    float m_Intensity = 1.0f;

    // Unit, in world space: the way the light travels.
    glm::vec3 GetDirection() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
