#include "platform/math/AnimationCurve.h"

#include <algorithm>

namespace Platform {

namespace {

// `from` lies at or before `time`, `to` after it, so the span is never zero.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * from.value + h10 * span * from.outSlope + h01 * to.value + h11 * span * to.inSlope;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (m_Curve.empty()) {
        return 0.0f;
    }
    if (time <= m_Curve.front().time) {
        return m_Curve.front().value;
    }
    if (time >= m_Curve.back().time) {
        return m_Curve.back().value;
    }
    const auto next = std::find_if(m_Curve.begin() + 1, m_Curve.end(), [time](const Keyframe& key) { return key.time > time; });
    if (next == m_Curve.end()) {
        return m_Curve.back().value;  // a NaN time is after no key
    }
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Platform
