#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

// A filled rectangle, plain or textured with a sprite. A fill amount below 1 draws only that part
// (countdowns, bars); a corner radius rounds the rectangle (the rounded label backgrounds).
class Image : public Graphic {
public:
    enum class FillMethod {
        Horizontal,  // from the left edge
        Vertical,    // from the bottom edge
        Radial360,   // clockwise from twelve o'clock
    };

    std::string m_Sprite;  // the sprite's name, as the renderer looks it up; empty: a plain colour
    float m_FillAmount = 1.0f;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_CornerRadius = 0.0f;  // canvas units; 0: square corners
    // Canvas units of a darker edge showing beneath the shape, as under a raised button or card;
    // 0: flat. It darkens with the image's tint, so a pressed button's edge does too.
    float m_Lip = 0.0f;

    // The fill amount as drawn: within [0, 1], and 0 for a value that is not a number.
    float GetClampedFillAmount() const;
};

}  // namespace Platform
