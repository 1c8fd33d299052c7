#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <type_traits>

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
Collision CollisionFor(ContactPhase phase, const SpaceContact<Collider>& contact, bool first) {
    Collider& other = *(first ? contact.second : contact.first);
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.GetGameObject();
    collision.relativeVelocity = first ? contact.secondVelocity - contact.firstVelocity
                                       : contact.firstVelocity - contact.secondVelocity;
    if (phase != ContactPhase::Exit) {
        collision.contacts.assign(contact.points.begin(), contact.points.begin() + static_cast<std::ptrdiff_t>(contact.pointCount));
        for (Collision::ContactPoint& point : collision.contacts) {
            point.normal = first ? point.normal : -point.normal;
        }
    }
    return collision;
}

}  // namespace

template <class C>
void ContactTracker<C>::Step(const ContactList<C>& touching, const ContactList<C>& swept) {
    // Which contacts end and which pairs passed is settled before any handler runs.
    m_Ended.clear();
    m_Passed.clear();
    for (const Pair& pair : m_Pairs) {
        if (!HoldsPair(touching, pair.contact.key)) {
            m_Ended.push_back(pair.contact.key);
        }
    }
    for (const SpaceContact<C>& contact : swept) {
        if (!HoldsPair(touching, contact.key) && Find(contact.key) == nullptr) {
            m_Passed.push_back(&contact);
        }
    }

    for (const BodyPair& key : m_Ended) {
        End(key);
    }
    for (const SpaceContact<C>& contact : touching) {
        if (Find(contact.key) != nullptr) {
            Continue(contact);
        } else {
            Begin(contact);
        }
    }
    for (const SpaceContact<C>* contact : m_Passed) {
        Begin(*contact);
        End(contact->key);
    }
}

template <class C>
void ContactTracker<C>::Forget(std::uint64_t id) {
    const std::size_t start = m_Involved.size();
    for (const Pair& pair : m_Pairs) {
        if (pair.contact.key.first == id || pair.contact.key.second == id) {
            m_Involved.push_back(pair.contact.key);
        }
    }
    const std::size_t end = m_Involved.size();
    for (std::size_t i = start; i < end; ++i) {
        const BodyPair key = m_Involved[i];  // a copy: a nested Forget may grow the list
        const auto found = LowerBound(key);
        if (found == m_Pairs.end() || found->contact.key != key) {
            continue;  // an earlier exit's handler ended it
        }
        Pair pair = std::move(*found);
        m_Pairs.erase(found);
        const Side remaining = key.first == id ? Side::Second : Side::First;
        if (pair.Heard(remaining)) {
            Notify(ContactPhase::Exit, pair, remaining);
        }
    }
    m_Involved.resize(start);
}

template <class C>
void ContactTracker<C>::Begin(const SpaceContact<C>& contact) {
    const BodyPair& key = contact.key;
    // A handler earlier in this step may have taken either collider out of the world.
    if (!m_Space.Contains(key.first) || !m_Space.Contains(key.second)) {
        return;
    }
    const auto at = LowerBound(key);
    if (at != m_Pairs.end() && at->contact.key == key) {
        *at = Pair{contact};
    } else {
        m_Pairs.insert(at, Pair{contact});
    }
    for (const Side side : {Side::First, Side::Second}) {
        Pair* found = Find(key);
        if (found == nullptr) {
            return;  // the first side's handler ended the contact: the second never hears of it
        }
        found->Heard(side) = true;
        Notify(ContactPhase::Enter, *found, side);
    }
}

template <class C>
void ContactTracker<C>::Continue(const SpaceContact<C>& contact) {
    // The kind of contact stays what it was when it began, so its exit matches its enter.
    SpaceContact<C>& tracked = Find(contact.key)->contact;
    const bool trigger = tracked.trigger;
    tracked = contact;
    tracked.trigger = trigger;
    for (const Side side : {Side::First, Side::Second}) {
        const Pair* found = Find(contact.key);
        if (found == nullptr) {
            return;
        }
        Notify(ContactPhase::Stay, *found, side);
    }
}

template <class C>
void ContactTracker<C>::End(const BodyPair& key) {
    const auto found = LowerBound(key);
    if (found == m_Pairs.end() || found->contact.key != key) {
        return;
    }
    Pair pair = std::move(*found);
    m_Pairs.erase(found);
    for (const Side side : {Side::First, Side::Second}) {
        if (pair.Heard(side)) {
            Notify(ContactPhase::Exit, pair, side);
        }
    }
}

// `pair` may be the tracked record itself, which a handler can end, moving or erasing it:
// everything is read from it before a handler runs.
template <class C>
void ContactTracker<C>::Notify(ContactPhase phase, const Pair& pair, Side receiver) {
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

template <class C>
typename std::vector<typename ContactTracker<C>::Pair>::iterator ContactTracker<C>::LowerBound(const BodyPair& key) {
    return std::ranges::lower_bound(m_Pairs, key, {}, [](const Pair& pair) { return pair.contact.key; });
}

template <class C>
typename ContactTracker<C>::Pair* ContactTracker<C>::Find(const BodyPair& key) {
    const auto found = LowerBound(key);
    return found != m_Pairs.end() && found->contact.key == key ? &*found : nullptr;
}

template class ContactTracker<Collider>;
template class ContactTracker<Collider2D>;

}  // namespace Platform
