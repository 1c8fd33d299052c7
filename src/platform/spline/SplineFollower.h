#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplineEndBehaviour.h"
#include "platform/spline/SplinePath.h"
#include "platform/ui/CallbackList.h"

namespace Platform {

// Carries its object along a path: every physics step it advances by m_Speed x the fixed time
// step and puts the object at that distance, turned along the path when m_ApplyRotation is set.
// Moving in fixed steps makes a coin's ride, and so what it earns at the gates, the same at any
// frame rate. Disabling the component (or its object) stops it where it is.
//
// The position is a distance along the path, kept within [0, length]; what happens at the ends
// is m_EndBehaviour. Setting the position moves the object at once and counts as no pass of the
// end, so a coin can be put anywhere on a track without being credited with a lap.
//
// A follower that stands (speed 0, as coins waiting in a queue do) puts its object nowhere new:
// while its place, its path and its object's world pose are what they were when it last placed
// the object, a step leaves the object alone. Anything that moves the object, or its parents,
// has it placed again at the next step, as before.
class SplineFollower : public Component {
public:
    Ref<SplinePath> m_Path;
    // Distance per second along the path; negative runs towards the start, 0 stands.
    float m_Speed = 0.0f;
    SplineEndBehaviour m_EndBehaviour = SplineEndBehaviour::Stop;
    bool m_ApplyRotation = true;
    // Heard when a Loop follower wraps round during a step, with the laps made: +1 past the end,
    // -1 back past the start (more when one step is longer than the whole path).
    CallbackList<int> m_OnLap;

    float GetAbsolutePosition() const { return m_Position; }
    // Outside the path, a Loop follower wraps round, the others stop at the end. Not a number: 0.
    void SetAbsolutePosition(float distance);
    // As a fraction (0 to 1) of the path's length; 0 on a path without length.
    float GetRelativePosition() const;
    void SetRelativePosition(float percent);

    void FixedUpdate() override;

private:
    void Advance(float distance);
    // Applies the end behaviour to `distance` and stores the result; answers the laps made.
    int Settle(double distance, float length);
    void PlaceObject();
    // Whether the object still stands where the last PlaceObject put it.
    bool StandsPlaced(const SplinePath& path) const;

    float m_Position = 0.0f;
    // What the last PlaceObject saw: the object's world stamp after it, the place, and the
    // build of the path's table.
    std::uint64_t m_PlacedStamp = 0;
    float m_PlacedPosition = 0.0f;
    bool m_PlacedTurned = false;
    std::uint64_t m_PlacedBuild = 0;
    // Which way a PingPong follower is going now: +1 as m_Speed says, -1 turned round.
    float m_Heading = 1.0f;
};

}  // namespace Platform
