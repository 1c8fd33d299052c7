#pragma once

#include <cstdint>
#include <map>

#include "platform/physics/CollisionSpace.h"

namespace Platform {

enum class ContactPhase { Enter, Stay, Exit };

// The contacts of one collision space from step to step, and their delivery through Contacts to
// the components of both objects. A pair that begins to touch enters, one that goes on touching
// stays (each step), one that stops exits; a pair that a fast collider passed through within one
// step enters and exits in that step, so every pass through a gate is one enter and one exit
// however far the collider moved. When a collider leaves the world (disabled, deactivated,
// destroyed), the other side of each of its contacts exits at once.
//
// Handlers may disable, deactivate or destroy anything: each delivery looks the pair up afresh,
// a side hears an exit only after it heard the enter, and colliders are reached through Refs.
template <class C>
class ContactTracker {
public:
    explicit ContactTracker(const CollisionSpace<C>& space) : m_Space(space) {}

    // One physics step, from what the space found: exits first, then enters and stays, then passes.
    void Step(const ContactMap<C>& touching, const ContactMap<C>& swept);
    // The body `id` has left the space; its collider still exists.
    void Forget(std::uint64_t id);

private:
    enum class Side { First, Second };

    struct Pair {
        SpaceContact<C> contact;
        bool heardFirst = false;
        bool heardSecond = false;

        bool& Heard(Side side) { return side == Side::First ? heardFirst : heardSecond; }
    };

    void Begin(const BodyPair& key, const SpaceContact<C>& contact);
    void Continue(const BodyPair& key, const SpaceContact<C>& contact);
    void End(const BodyPair& key);
    void Notify(ContactPhase phase, const Pair& pair, Side receiver);

    const CollisionSpace<C>& m_Space;
    std::map<BodyPair, Pair> m_Pairs;
};

}  // namespace Platform
