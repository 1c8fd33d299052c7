#pragma once

#include "core/ContactCallbackList.h"
#include "platform/object/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"

namespace Korvel::Core {

// Relays the contacts of its own object to whoever subscribed, so a component elsewhere (the
// chance meter's needle, for one) can hear another object's triggers. There is no relay for
// 2D collisions, 2D exits or 2D stays.
class CollisionEmitter : public Platform::Component {
public:
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnCollisionExit(const Platform::Collision& collision) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnCollisionStay(const Platform::Collision& collision) override;
    void OnTriggerStay(Platform::Collider& other) override;

    ContactCallbackList<const Platform::Collision&> onCollisionEnter;
    ContactCallbackList<Platform::Collider&> onTriggerEnter;
    ContactCallbackList<Platform::Collider2D&> onTriggerEnter2D;
    ContactCallbackList<const Platform::Collision&> onCollisionExit;
    ContactCallbackList<Platform::Collider&> onTriggerExit;
    ContactCallbackList<const Platform::Collision&> onCollisionStay;
    ContactCallbackList<Platform::Collider&> onTriggerStay;
};

}  // namespace Korvel::Core
