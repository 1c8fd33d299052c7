#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Platform {

class Collider;
class GameObject;

// What a solid contact reports to one of the two bodies: the other body and where the two touch.
// Valid for the duration of the call that receives it.
struct Collision {
    struct ContactPoint {
        glm::vec3 point{0.0f};   // midway between the two surfaces, in world space
        glm::vec3 normal{0.0f};  // from the other body towards this one
    };
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 relativeVelocity{0.0f};  // the other body's velocity minus this one's, over the last step
    std::vector<ContactPoint> contacts;  // empty on exit
};

}  // namespace Platform
