#include "platform/physics/ContactTracker.h"

#include <type_traits>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Contacts.h"

namespace Platform {

namespace {

void NotifyTrigger(ContactPhase phase, GameObject& object, Collider& other) {
    switch (phase) {
        case ContactPhase::Enter: Contacts::TriggerEnter(object, other); break;
        case ContactPhase::Stay: Contacts::TriggerStay(object, other); break;
        case ContactPhase::Exit: Contacts::TriggerExit(object, other); break;
    }
}

void NotifyCollision(ContactPhase phase, GameObject& object, const Collision& collision) {
    switch (phase) {
        case ContactPhase::Enter: Contacts::CollisionEnter(object, collision); break;
        case ContactPhase::Stay: Contacts::CollisionStay(object, collision); break;
        case ContactPhase::Exit: Contacts::CollisionExit(object, collision); break;
    }
}

// The contact as one side sees it. An exit has no contact points: the two no longer touch.
Collision CollisionFor(ContactPhase phase, SpaceContact<Collider> contact, bool first) {
    Collider& other = *(first ? contact.second : contact.first);
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.GetGameObject();
    collision.relativeVelocity = first ? contact.secondVelocity - contact.firstVelocity
                                       : contact.firstVelocity - contact.secondVelocity;
    if (phase != ContactPhase::Exit) {
        collision.contacts = std::move(contact.points);
        for (Collision::ContactPoint& point : collision.contacts) {
            point.normal = first ? point.normal : -point.normal;
        }
    }
    return collision;
}

}  // namespace

template <class C>
void ContactTracker<C>::Step(const ContactMap<C>& touching, const ContactMap<C>& swept) {
    std::vector<BodyPair> ended;
    std::vector<BodyPair> passed;
    for (const auto& [key, pair] : m_Pairs) {
        if (!touching.contains(key)) {
            ended.push_back(key);
        }
    }
    for (const auto& [key, contact] : swept) {
        if (!touching.contains(key) && !m_Pairs.contains(key)) {
            passed.push_back(key);
        }
    }

    for (const BodyPair& key : ended) {
        End(key);
    }
    for (const auto& [key, contact] : touching) {
        if (m_Pairs.contains(key)) {
            Continue(key, contact);
        } else {
            Begin(key, contact);
        }
    }
    for (const BodyPair& key : passed) {
        Begin(key, swept.at(key));
        End(key);
    }
}

template <class C>
void ContactTracker<C>::Forget(std::uint64_t id) {
    std::vector<BodyPair> involved;
    for (const auto& [key, pair] : m_Pairs) {
        if (key.first == id || key.second == id) {
            involved.push_back(key);
        }
    }
    for (const BodyPair& key : involved) {
        const auto found = m_Pairs.find(key);
        if (found == m_Pairs.end()) {
            continue;  // an earlier exit's handler ended it
        }
        Pair pair = std::move(found->second);
        m_Pairs.erase(found);
        const Side remaining = key.first == id ? Side::Second : Side::First;
        if (pair.Heard(remaining)) {
            Notify(ContactPhase::Exit, pair, remaining);
        }
    }
}

template <class C>
void ContactTracker<C>::Begin(const BodyPair& key, const SpaceContact<C>& contact) {
    // A handler earlier in this step may have taken either collider out of the world.
    if (!m_Space.Contains(key.first) || !m_Space.Contains(key.second)) {
        return;
    }
    m_Pairs[key] = Pair{contact};
    for (const Side side : {Side::First, Side::Second}) {
        const auto found = m_Pairs.find(key);
        if (found == m_Pairs.end()) {
            return;  // the first side's handler ended the contact: the second never hears of it
        }
        found->second.Heard(side) = true;
        Notify(ContactPhase::Enter, found->second, side);
    }
}

template <class C>
void ContactTracker<C>::Continue(const BodyPair& key, const SpaceContact<C>& contact) {
    // The kind of contact stays what it was when it began, so its exit matches its enter.
    SpaceContact<C>& tracked = m_Pairs.at(key).contact;
    const bool trigger = tracked.trigger;
    tracked = contact;
    tracked.trigger = trigger;
    for (const Side side : {Side::First, Side::Second}) {
        const auto found = m_Pairs.find(key);
        if (found == m_Pairs.end()) {
            return;
        }
        Notify(ContactPhase::Stay, found->second, side);
    }
}

template <class C>
void ContactTracker<C>::End(const BodyPair& key) {
    const auto found = m_Pairs.find(key);
    if (found == m_Pairs.end()) {
        return;
    }
    Pair pair = std::move(found->second);
    m_Pairs.erase(found);
    for (const Side side : {Side::First, Side::Second}) {
        if (pair.Heard(side)) {
            Notify(ContactPhase::Exit, pair, side);
        }
    }
}

// `pair` is a copy: a handler may end the contact, and with it the tracked record, while it runs.
template <class C>
void ContactTracker<C>::Notify(ContactPhase phase, const Pair& pair, Side receiver) {
    // Everything read from the pair is read before a handler runs: a handler may end the
    // contact, and the pair with it.
    const bool first = receiver == Side::First;
    C* self = (first ? pair.contact.first : pair.contact.second).Get();
    C* other = (first ? pair.contact.second : pair.contact.first).Get();
    if (!self || !other) {
        return;
    }
    GameObject& object = self->GetGameObject();
    if constexpr (std::is_same_v<C, Collider2D>) {
        // The engine reports no 2D stays, exits or collisions.
        if (phase == ContactPhase::Enter && pair.contact.trigger) {
            Contacts::TriggerEnter2D(object, *other);
        }
    } else if (pair.contact.trigger) {
        NotifyTrigger(phase, object, *other);
    } else {
        NotifyCollision(phase, object, CollisionFor(phase, pair.contact, first));
    }
}

template class ContactTracker<Collider>;
template class ContactTracker<Collider2D>;

}  // namespace Platform
