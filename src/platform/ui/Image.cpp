/*
 * Limits the fill, testing for NaN first because std::clamp lets it through.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float Image::GetClampedFillAmount() const {
    return std::isnan(m_FillAmount) ? 0.0f : std::clamp(m_FillAmount, 0.0f, 1.0f);
}

}  // namespace Platform
