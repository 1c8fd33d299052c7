/*
 * Answers how many screen pixels one canvas unit takes, reworking the factor only when the screen
 * size or one of the scaler's public fields differs from the remembered ones.
 */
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
    // A NaN never equals itself, so such inputs are worked out afresh every time.
    if (screenSize != m_FactorScreen || m_ReferenceResolution != m_FactorReference ||
        m_MatchWidthOrHeight != m_FactorMatch || m_ScreenMatchMode != m_FactorMode) {
        m_Factor = ScaleFactorOf(screenSize);
        m_FactorScreen = screenSize;
        m_FactorReference = m_ReferenceResolution;
        m_FactorMatch = m_MatchWidthOrHeight;
        m_FactorMode = m_ScreenMatchMode;
    }
    return m_Factor;
}

float CanvasScaler::ScaleFactorOf(const glm::vec2& screenSize) const {
    const glm::vec2& reference = m_ReferenceResolution;
    if (!IsUsableSize(screenSize) || !IsUsableSize(reference)) {
        return 1.0f;
    }
    if (m_ScreenMatchMode == ScreenMatchMode::Expand) {
        return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
    }
    const float match = m_MatchWidthOrHeight;
    // std::clamp would let a NaN through, so it is replaced by 0, the width's scale, first.
    const float blend = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // With reference 1080 x 1920, screen 2160 x 1920 and blend 0.5, the logs are 1 and 0, giving
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * blend);
}

}  // namespace Platform
