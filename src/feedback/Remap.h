#pragma once

namespace Korvel::Feedback {

// The linear map of x from [a, b] onto [c, d], not clamped, which the feedback steps' curves use.
constexpr float Remap(float x, float a, float b, float c, float d) {
    return c + (x - a) / (b - a) * (d - c);
}

}  // namespace Korvel::Feedback
