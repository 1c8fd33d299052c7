#pragma once

#include "platform/physics/Collision.h"

namespace Platform {

class Collider;
class Collider2D;
class GameObject;

// Delivers one contact notification to every enabled component of an active object, in
// component order. The physics step calls these; so can tests.
class Contacts {
public:
    static void CollisionEnter(GameObject& object, const Collision& collision);
    static void CollisionStay(GameObject& object, const Collision& collision);
    static void CollisionExit(GameObject& object, const Collision& collision);
    static void TriggerEnter(GameObject& object, Collider& other);
    static void TriggerStay(GameObject& object, Collider& other);
    static void TriggerExit(GameObject& object, Collider& other);
    static void TriggerEnter2D(GameObject& object, Collider2D& other);
};

}  // namespace Platform
