#pragma once

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

namespace Korvel::Track {

// Turns its object about its own axes: eulerAngles x speed degrees per second.
class Rotate : public Platform::Component {
public:
    float speed = 1.0f;
    glm::vec3 eulerAngles{0.0f, 0.0f, 90.0f};

    void Update() override;
};

}  // namespace Korvel::Track
