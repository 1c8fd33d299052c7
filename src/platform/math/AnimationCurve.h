#pragma once

#include <vector>

#include "platform/math/Keyframe.h"

namespace Platform {

// A keyed curve, authored in time order. Between two keys it is the cubic Hermite spline set by
// their values and slopes; before the first key it holds the first value, after the last key
// the last value. A curve without keys is 0 everywhere.
// JSON form: {"m_Curve":[{"time":0.0,"value":1.0,"inSlope":0.0,"outSlope":2.0},...]}
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : m_Curve(std::move(keys)) {}

    float Evaluate(float time) const;

    std::vector<Keyframe> m_Curve;

    template <class V>
    void Fields(V& v) {
        v("m_Curve", m_Curve);
    }
};

}  // namespace Platform
