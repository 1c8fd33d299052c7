#include "platform/spline/CatmullRomSegment.h"

#include <cmath>

namespace Platform {

namespace {

float Knot(const glm::vec3& a, const glm::vec3& b) {
    return std::sqrt(glm::length(b - a));
}

}  // namespace

// The segment as a cubic Hermite curve whose end tangents come from the centripetal knot
// spacing (the Barry-Goldman pyramid differentiated at its ends), rescaled to u in [0, 1].
CatmullRomSegment::CatmullRomSegment(const glm::vec3& before, const glm::vec3& from, const glm::vec3& to,
                                     const glm::vec3& after) {
    const float k0 = Knot(before, from);
    const float k1 = Knot(from, to);
    const float k2 = Knot(to, after);
    const glm::vec3 startTangent = k1 * ((from - before) / k0 - (to - before) / (k0 + k1) + (to - from) / k1);
    const glm::vec3 endTangent = k1 * ((to - from) / k1 - (after - from) / (k1 + k2) + (after - to) / k2);
    m_Cubic = 2.0f * from - 2.0f * to + startTangent + endTangent;
    m_Square = -3.0f * from + 3.0f * to - 2.0f * startTangent - endTangent;
    m_Linear = startTangent;
    m_Start = from;
}

}  // namespace Platform
