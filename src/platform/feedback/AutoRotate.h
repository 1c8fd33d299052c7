#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace Platform {

// Spins its object about its own axes while switched on: m_DegreesPerSecond of game time.
class AutoRotate : public Component {
public:
    bool m_On = false;
    glm::vec3 m_DegreesPerSecond{0.0f, 90.0f, 0.0f};

    void Update() override;
};

}  // namespace Platform
