/*
 * Samples a curve through the positions of the child objects into a table and answers queries by
 * distance from it. A query first compares the child count and the settings with those of the last
 * build and samples again if they differ, then brings the distance into the path's range and looks
 * it up. The queries are const, yet they can rewrite the mutable cache.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/object/GameObject.h"
#include "platform/spline/CatmullRomSegment.h"

namespace Platform {

namespace {

// Control points closer than this are one point: a zero-length chord has no centripetal knot.
constexpr float kSamePoint = 1e-4f;
const glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

bool SamePlace(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a) < kSamePoint;
}


}  // namespace

void SplinePath::Rebuild() {
    Build();
}

void SplinePath::EnsureBuilt() const {
    if (IsStale()) {
        Build();
    }
}

// The built child count starts at -1, which no real count equals, so the first query builds.
// Swapping or reordering children keeps the count and goes unnoticed here.
bool SplinePath::IsStale() const {
    return m_BuiltChildCount != GetTransform().GetChildCount() || m_BuiltClosed != m_Closed ||
           m_BuiltSamplesPerSegment != m_SamplesPerSegment;
}

void SplinePath::Build() const {
    // A new number even if the points come out the same, so followers that kept the old one place
    // their objects again.
    m_BuildId = ++s_Builds;
    m_BuiltChildCount = GetTransform().GetChildCount();
    m_BuiltClosed = m_Closed;
    // Keeps the raw setting, not the value raised to 1 below; otherwise a setting of 0 would look
    // stale at every query.
    m_BuiltSamplesPerSegment = m_SamplesPerSegment;
    ReadControlPoints();
    m_Table.Clear();
    if (m_Points.size() < 2) {
        if (!m_Points.empty()) {
            m_Table.Add(m_Points.front(), kWorldForward);
        }
        return;
    }
    // Four points give 3 segments when open and 4 when closed; at 16 samples each that is 49 or 65
    // table entries.
    const std::size_t segments = m_Closed ? m_Points.size() : m_Points.size() - 1;
    const int samples = std::max(1, m_SamplesPerSegment);
    m_Table.Reserve(segments * static_cast<std::size_t>(samples) + 1);
    for (std::size_t segment = 0; segment < segments; ++segment) {
        SampleSegment(segment, samples);
    }
    m_Table.Finish();
}

void SplinePath::ReadControlPoints() const {
    m_Points.clear();
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        const glm::vec3 point = transform.GetChild(i).GetPosition();
        // Compares with the last point kept, since equal neighbours would make CatmullRomSegment
        // divide by a zero knot.
        if (m_Points.empty() || !SamePlace(m_Points.back(), point)) {
            m_Points.push_back(point);
        }
    }
    // A loop authored with its first point repeated at the end closes on that point once.
    if (m_Closed && m_Points.size() > 2 && SamePlace(m_Points.front(), m_Points.back())) {
        m_Points.pop_back();
    }
}

// Samples the curve from control point `segment` to the next, leaving the end to the next
// segment (or, after the last one, adding it).
void SplinePath::SampleSegment(std::size_t segment, int samples) const {
    const std::size_t count = m_Points.size();
    const auto point = [&](std::ptrdiff_t index) -> glm::vec3 {
        const auto n = static_cast<std::ptrdiff_t>(count);
        if (m_Closed) {
            // % keeps the sign of the index, hence the second step: with 4 points, -1 gives -1,
            // then 3.
            return m_Points[static_cast<std::size_t>(((index % n) + n) % n)];
        }
        // An open path's ends continue straight on, so its first and last segments do not bend.
        if (index < 0) {
            return 2.0f * m_Points[0] - m_Points[1];
        }
        if (index >= n) {
            return 2.0f * m_Points[count - 1] - m_Points[count - 2];
        }
        return m_Points[static_cast<std::size_t>(index)];
    };
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const CatmullRomSegment curve(point(i - 1), point(i), point(i + 1), point(i + 2));
    for (int s = 0; s < samples; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(samples);
        m_Table.Add(curve.Position(u), curve.Derivative(u));
    }
    const bool lastSegment = segment + 1 == (m_Closed ? count : count - 1);
    if (lastSegment) {
        // Adds the control point itself, so a closed path ends exactly where it starts.
        m_Table.Add(point(i + 1), curve.Derivative(1.0f));
    }
}

float SplinePath::ToPathDistance(float distance) const {
    const float length = m_Table.GetLength();
    // Where followers always are: clamping and wrapping both leave such a distance as it is.
    if (distance >= 0.0f && distance < length) {
        return distance;
    }
    if (!std::isfinite(distance) || length <= 0.0f) {
        return 0.0f;
    }
    if (!m_Closed) {
        return std::clamp(distance, 0.0f, length);
    }
    // With length 10, 23 becomes 3 and -3 becomes 7; the full length becomes 0.
    const float wrapped = std::fmod(distance, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

float SplinePath::GetLength() const {
    EnsureBuilt();
    return m_Table.GetLength();
}

glm::vec3 SplinePath::EvaluatePosition(float distance) const {
    EnsureBuilt();
    return m_Table.PositionAt(ToPathDistance(distance));
}

glm::vec3 SplinePath::EvaluateTangent(float distance) const {
    EnsureBuilt();
    return m_Table.At(ToPathDistance(distance)).tangent;
}

glm::quat SplinePath::EvaluateRotation(float distance) const {
    return EvaluatePose(distance).rotation;
}

SplinePath::Pose SplinePath::EvaluatePose(float distance) const {
    EnsureBuilt();
    const ArcLengthTable::Pose pose = m_Table.PoseAt(ToPathDistance(distance));
    return {pose.position, pose.rotation};
}

float SplinePath::Project(const glm::vec3& point) const {
    EnsureBuilt();
    // On a closed path, a nearest point at the very end is answered as 0.
    return ToPathDistance(m_Table.Project(point));
}

float SplinePath::DistanceToPercent(float distance) const {
    const float length = GetLength();
    return length > 0.0f ? distance / length : 0.0f;
}

float SplinePath::PercentToDistance(float percent) const {
    // Not clamped: 1.5 on a length of 10 gives 15, left for the receiver to bring into range.
    return percent * GetLength();
}

}  // namespace Platform
