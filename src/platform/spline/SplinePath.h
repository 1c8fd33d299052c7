#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/Component.h"
#include "platform/spline/ArcLengthTable.h"

namespace Platform {

// A smooth track through control points: the child objects of this object, in child order, at
// their world positions. The curve is a centripetal Catmull-Rom spline, which passes through every
// point without overshooting into loops, and is sampled into an arc-length table so that every
// position on it is a distance from its start (0 to GetLength()).
//
// The table is a cache of the control points. It is rebuilt on the next query when the number of
// children, m_Closed or m_SamplesPerSegment changes; when control points only move, call
// Rebuild(). Consecutive points at the same place count once.
//
// Distances outside the path: an open path holds its ends, a closed path wraps round; a distance
// that is not a number counts as 0. A path of fewer than two distinct points is degenerate: length
// 0, every position at its single point (or at the origin when it has none), tangent +Z.
class SplinePath : public Component {
public:
    // A closed path runs on from its last point back to its first.
    bool m_Closed = false;
    // Table samples per curve segment between two control points; at least 1.
    int m_SamplesPerSegment = 16;

    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    void Rebuild();

    float GetLength() const;
    glm::vec3 EvaluatePosition(float distance) const;
    // The unit direction of travel at `distance`.
    glm::vec3 EvaluateTangent(float distance) const;
    // Faces along the tangent (local +Z) with local +Y as close to world up as the tangent allows.
    glm::quat EvaluateRotation(float distance) const;
    // Position and rotation together, for the price of one lookup.
    Pose EvaluatePose(float distance) const;
    // The distance of the point on the path nearest to `point`. Linear in the table's samples:
    // meant for placing things, not for every physics step.
    float Project(const glm::vec3& point) const;

    float DistanceToPercent(float distance) const;
    float PercentToDistance(float percent) const;

    // Names the table's build, unique among all paths' builds: a pose worked out from the path
    // holds while it stays. Read after a query, which builds the table first when the path has
    // changed; 0 before the first build.
    std::uint64_t GetBuildId() const { return m_BuildId; }

private:
    void EnsureBuilt() const;
    bool IsStale() const;
    void Build() const;
    void ReadControlPoints() const;
    void SampleSegment(std::size_t segment, int samples) const;
    float ToPathDistance(float distance) const;

    // The cache behind the queries, refreshed lazily from the control points.
    mutable ArcLengthTable m_Table;
    mutable std::vector<glm::vec3> m_Points;
    mutable int m_BuiltChildCount = -1;
    mutable bool m_BuiltClosed = false;
    mutable int m_BuiltSamplesPerSegment = 0;
    mutable std::uint64_t m_BuildId = 0;
    inline static std::uint64_t s_Builds = 0;
};

}  // namespace Platform
