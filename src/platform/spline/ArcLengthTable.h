#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

// A curve sampled densely into a polyline, indexed by the distance travelled along it, so that
// "how far along the track" is the coordinate everything else uses. Between samples the position
// is interpolated linearly and the tangent by direction.
//
// A lookup allocates nothing and costs O(1) on a track whose samples are about evenly spaced:
// the length is cut into as many equal buckets as there are samples, each knowing the samples it
// spans, and only those few are searched (a binary search, so uneven spacing costs O(log n)).
class ArcLengthTable {
public:
    // Keeps the storage, so a rebuild of a path of the same size allocates nothing.
    void Clear();
    void Reserve(std::size_t samples);
    // Appends the next sample; `tangent` is the curve's direction there (any length, even 0).
    void Add(const glm::vec3& position, const glm::vec3& tangent);
    // Indexes the samples added since Clear; lookups before it search the whole table.
    void Finish();

    float GetLength() const { return m_Distances.empty() ? 0.0f : m_Distances.back(); }

    struct Point {
        glm::vec3 position;
        glm::vec3 tangent;  // unit
    };
    struct Pose {
        glm::vec3 position;
        // Faces along the tangent (local +Z) with local +Y as close to world up as the tangent
        // allows; kept per sample, so a lookup blends two rotations instead of building one.
        glm::quat rotation;
    };

    // `distance` must lie in [0, GetLength()]; an empty table answers the origin, facing +Z.
    glm::vec3 PositionAt(float distance) const;
    Point At(float distance) const;
    Pose PoseAt(float distance) const;
    // The distance of the point of the polyline nearest to `point`; linear in the samples.
    float Project(const glm::vec3& point) const;

private:
    struct Span {
        std::size_t from;  // the sample the span starts at; it ends at from + 1
        float fraction;    // 0 to 1 along the span
    };
    Span Locate(float distance) const;
    glm::vec3 SpanDirection(std::size_t from) const;
    glm::vec3 TangentAt(const Span& span) const;

    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Tangents;  // unit, or the span's direction where the curve's is 0
    std::vector<glm::quat> m_Facings;   // facing along each sample's tangent
    std::vector<float> m_Distances;     // cumulative, starting at 0
    // Entry b: the span holding distance b x m_BucketLength; one more entry closes the last bucket.
    std::vector<std::size_t> m_BucketSpans;
    float m_BucketLength = 0.0f;
};

}  // namespace Platform
