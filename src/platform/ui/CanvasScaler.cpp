#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

bool IsUsableSize(const glm::vec2& size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f;
}

}  // namespace

float CanvasScaler::GetScaleFactor(const glm::vec2& screenSize) const {
    if (!IsUsableSize(screenSize) || !IsUsableSize(m_ReferenceResolution)) {
        return 1.0f;
    }
    const float blend = std::isnan(m_MatchWidthOrHeight) ? 0.0f : std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / m_ReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_ReferenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * blend);
}

}  // namespace Platform
