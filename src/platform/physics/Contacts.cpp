/*
 * Fans one contact notification out to an object's components. The public methods differ only in
 * the hook they call and what they pass to it; the checks, the walk over the components and the
 * guard around each call sit in one shared template.
 */
#include "platform/physics/Contacts.h"

#include <string>

#include "platform/log/ExceptionLog.h"
#include "platform/object/GameObject.h"

namespace Platform {

namespace {

template <class Deliver>
void ToEachComponent(GameObject& object, const char* hookName, Deliver&& deliver) {
    // Read once, before the loop; from then on only each component's own IsEnabled decides.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const auto& components = object.GetAllComponents();
    // By index: a handler may add a component; it hears the next contact.
    const std::size_t count = components.size();
    // The live size is tested too, as a handler may shrink the list: if it falls from 3 to 2
    // during the first call, the loop ends after index 1.
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        // Asked just before the call, so a component disabled by an earlier handler of this same
        // contact is skipped.
        if (!component.IsEnabled()) {
            continue;
        }
        // The label is passed as a callable, so its string is built only if Guard asks for it, not
        // on each delivery.
        ExceptionLog::Guard([&] { deliver(component); },
                            [&] { return std::string("in ") + hookName + " of '" + object.GetName() + "'"; });
    }
}

}  // namespace

void Contacts::CollisionEnter(GameObject& object, const Collision& collision) {
    ToEachComponent(object, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(collision); });
}

void Contacts::CollisionStay(GameObject& object, const Collision& collision) {
    ToEachComponent(object, "OnCollisionStay", [&](Component& c) { c.OnCollisionStay(collision); });
}

void Contacts::CollisionExit(GameObject& object, const Collision& collision) {
    ToEachComponent(object, "OnCollisionExit", [&](Component& c) { c.OnCollisionExit(collision); });
}

void Contacts::TriggerEnter(GameObject& object, Collider& other) {
    ToEachComponent(object, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(other); });
}

void Contacts::TriggerStay(GameObject& object, Collider& other) {
    ToEachComponent(object, "OnTriggerStay", [&](Component& c) { c.OnTriggerStay(other); });
}

void Contacts::TriggerExit(GameObject& object, Collider& other) {
    ToEachComponent(object, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(other); });
}

void Contacts::TriggerEnter2D(GameObject& object, Collider2D& other) {
    ToEachComponent(object, "OnTriggerEnter2D", [&](Component& c) { c.OnTriggerEnter2D(other); });
}

}  // namespace Platform
