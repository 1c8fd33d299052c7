#pragma once

#include <glm/glm.hpp>

namespace Platform {

// One piece of a centripetal Catmull-Rom curve: the cubic from `from` to `to`, shaped by the
// points before and after them. Centripetal knots (square root of the chord lengths) keep the
// curve free of cusps and self-intersections inside a segment, so a track through tight points
// never loops over itself. The four points must be pairwise distinct where they are neighbours.
class CatmullRomSegment {
public:
    CatmullRomSegment(const glm::vec3& before, const glm::vec3& from, const glm::vec3& to, const glm::vec3& after);

    // u runs from 0 (at `from`) to 1 (at `to`).
    glm::vec3 Position(float u) const { return ((m_Cubic * u + m_Square) * u + m_Linear) * u + m_Start; }
    glm::vec3 Derivative(float u) const { return (3.0f * m_Cubic * u + 2.0f * m_Square) * u + m_Linear; }

private:
    glm::vec3 m_Cubic;
    glm::vec3 m_Square;
    glm::vec3 m_Linear;
    glm::vec3 m_Start;
};

}  // namespace Platform
