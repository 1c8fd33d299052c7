#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Platform {

class Collider;
class GameObject;

// What a solid contact reports: the other body and where the two touch.
struct Collision {
    struct ContactPoint {
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
    };
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace Platform
