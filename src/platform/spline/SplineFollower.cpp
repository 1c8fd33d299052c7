#include "platform/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"

namespace Platform {

namespace {

// A lap count beyond this means a speed no track has; it is reported as this many.
constexpr double kMostLaps = 1e9;

struct Folded {
    double position;
    double turns;  // whole path lengths passed: below 0 going backwards
};

// `distance` as a place on [0, length] after whole lengths are taken off.
Folded Fold(double distance, double length) {
    const double turns = std::floor(distance / length);
    const double position = std::clamp(distance - turns * length, 0.0, length);
    return {position, turns};
}

// As Fold, for a path that a follower rides round: its end is the start of the next lap.
Folded WrapRound(double distance, float length) {
    const Folded folded = Fold(distance, length);
    // Rounding can land a wrap exactly on the end once it is stored as a float.
    if (static_cast<float>(folded.position) >= length) {
        return {0.0, folded.turns + 1.0};
    }
    return folded;
}

}  // namespace

void SplineFollower::SetAbsolutePosition(float distance) {
    if (!std::isfinite(distance)) {
        distance = 0.0f;
    }
    SplinePath* path = m_Path.Get();
    if (path == nullptr) {
        m_Position = distance;  // placed once a path is given
        return;
    }
    const float length = path->GetLength();
    if (length <= 0.0f) {
        m_Position = 0.0f;
    } else if (m_EndBehaviour == SplineEndBehaviour::Loop) {
        m_Position = static_cast<float>(WrapRound(distance, length).position);
    } else {
        m_Position = std::clamp(distance, 0.0f, length);
    }
    PlaceObject();
}

float SplineFollower::GetRelativePosition() const {
    const SplinePath* path = m_Path.Get();
    return path != nullptr ? path->DistanceToPercent(m_Position) : 0.0f;
}

void SplineFollower::SetRelativePosition(float percent) {
    const SplinePath* path = m_Path.Get();
    SetAbsolutePosition(path != nullptr ? path->PercentToDistance(percent) : 0.0f);
}

void SplineFollower::FixedUpdate() {
    // Standing still where it was put, a follower has nothing to do. A ping-pong follower at an
    // end still turns round, so it takes the whole step.
    if (m_Speed == 0.0f && m_EndBehaviour != SplineEndBehaviour::PingPong) {
        // The length is asked first: a path whose points changed builds its table anew then.
        if (const SplinePath* path = m_Path.Get(); path != nullptr && path->GetLength() >= 0.0f && StandsPlaced(*path)) {
            return;
        }
    }
    Advance(m_Speed * Time::FixedDeltaTime());
}

void SplineFollower::Advance(float distance) {
    const SplinePath* path = m_Path.Get();
    if (path == nullptr) {
        return;
    }
    const float length = path->GetLength();
    const double heading = m_EndBehaviour == SplineEndBehaviour::PingPong ? m_Heading : 1.0;
    const double target = static_cast<double>(m_Position) + heading * static_cast<double>(distance);
    // A speed that is not a number leaves the follower where it is rather than nowhere.
    const int laps = std::isfinite(target) ? Settle(target, length) : 0;
    if (!StandsPlaced(*path)) {
        PlaceObject();
    }
    if (laps != 0 && m_OnLap.GetListenerCount() > 0) {
        m_OnLap.Invoke("SplineFollower.m_OnLap", laps);
    }
}

int SplineFollower::Settle(double distance, float length) {
    if (length <= 0.0f) {
        m_Position = 0.0f;
        return 0;
    }
    switch (m_EndBehaviour) {
        case SplineEndBehaviour::Loop: {
            const Folded folded = WrapRound(distance, length);
            m_Position = static_cast<float>(folded.position);
            return static_cast<int>(std::clamp(folded.turns, -kMostLaps, kMostLaps));
        }
        case SplineEndBehaviour::PingPong: {
            const Folded folded = Fold(distance, length);
            // Every end passed turns the follower round once: an odd count leaves it going back.
            const bool turnedRound = std::fmod(std::abs(folded.turns), 2.0) == 1.0;
            m_Position = static_cast<float>(turnedRound ? length - folded.position : folded.position);
            if (turnedRound) {
                m_Heading = -m_Heading;
            }
            return 0;
        }
        case SplineEndBehaviour::Stop:
            m_Position = std::clamp(static_cast<float>(distance), 0.0f, length);
            return 0;
    }
    return 0;
}

void SplineFollower::PlaceObject() {
    const SplinePath* path = m_Path.Get();
    if (path == nullptr) {
        return;
    }
    Transform& transform = GetTransform();
    if (m_ApplyRotation) {
        const SplinePath::Pose pose = path->EvaluatePose(m_Position);
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
    } else {
        transform.SetPosition(path->EvaluatePosition(m_Position));
    }
    // The world pose is worked out now rather than by its next reader (the physics step reads
    // it anyway), so that its stamp can be kept.
    transform.GetPosition();
    m_PlacedStamp = transform.GetWorldStamp();
    m_PlacedPosition = m_Position;
    m_PlacedTurned = m_ApplyRotation;
    m_PlacedBuild = path->GetBuildId();
}

bool SplineFollower::StandsPlaced(const SplinePath& path) const {
    // A stamp of 0 is a pose not worked out since a move: never the one kept.
    return m_PlacedStamp != 0 && m_PlacedStamp == GetTransform().GetWorldStamp() && m_PlacedPosition == m_Position &&
           m_PlacedTurned == m_ApplyRotation && m_PlacedBuild == path.GetBuildId();
}

}  // namespace Platform
