#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

// Scales a canvas with the screen, against the portrait layout the UI was authored for. It sits
// beside its canvas, or on an object above it (screens keep theirs on their content root).
class CanvasScaler : public Component {
public:
    // MatchWidthOrHeight blends by m_MatchWidthOrHeight; Expand takes the smaller of the two
    // scales, so the whole reference layout fits on any screen (a tablet gets room around it).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    glm::vec2 m_ReferenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the screen's width, 1 its height. Between them the two scales blend in log
    // space, so that at 0.5 a screen twice as wide and half as tall keeps scale 1.
    float m_MatchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit; 1 for an empty screen or reference, which cannot scale.
    float GetScaleFactor(const glm::vec2& screenSize) const;

private:
    float ScaleFactorOf(const glm::vec2& screenSize) const;

    // Asked for by every world-anchored label each frame with the same screen: the last answer
    // and what it was worked out from.
    mutable glm::vec2 m_FactorScreen{0.0f};
    mutable glm::vec2 m_FactorReference{0.0f};
    mutable float m_FactorMatch = 0.0f;
    mutable ScreenMatchMode m_FactorMode = ScreenMatchMode::MatchWidthOrHeight;
    mutable float m_Factor = 1.0f;
};

}  // namespace Platform
