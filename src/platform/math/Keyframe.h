#pragma once

namespace Platform {

// One key of an AnimationCurve: the curve passes through (time, value) and leaves the key
// to the left with slope inSlope and to the right with slope outSlope.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inSlope = 0.0f;
    float outSlope = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("value", value);
        v("inSlope", inSlope);
        v("outSlope", outSlope);
    }
};

}  // namespace Platform
