#pragma once

#include <cstdint>
#include <vector>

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
// Nothing is held into the tracked pairs while a handler runs. Trigger deliveries allocate
// nothing once the lists have grown to what the game needs.
template <class C>
class ContactTracker {
public:
    explicit ContactTracker(const CollisionSpace<C>& space) : m_Space(space) {}

    // One physics step, from what the space found: exits first, then enters and stays, then
    // passes. Both lists are sorted by pair and stay unchanged while the step runs.
    void Step(const ContactList<C>& touching, const ContactList<C>& swept);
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

    void Begin(const SpaceContact<C>& contact);
    void Continue(const SpaceContact<C>& contact);
    void End(const BodyPair& key);
    void Notify(ContactPhase phase, const Pair& pair, Side receiver);
    typename std::vector<Pair>::iterator LowerBound(const BodyPair& key);
    Pair* Find(const BodyPair& key);

    const CollisionSpace<C>& m_Space;
    std::vector<Pair> m_Pairs;  // sorted by key
    // Kept for their capacity: what one step ends and what it saw passed.
    std::vector<BodyPair> m_Ended;
    std::vector<const SpaceContact<C>*> m_Passed;
    // The contacts of the bodies being forgotten. An exit's handler may take another collider
    // away, so Forget nests: each call works on its own part at the end, by index.
    std::vector<BodyPair> m_Involved;
};

}  // namespace Platform
