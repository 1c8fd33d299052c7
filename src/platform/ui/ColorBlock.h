#pragma once

#include <glm/glm.hpp>

#include "platform/ui/SelectionState.h"

namespace Platform {

// A button's tint for each of its states; the multiplier brightens or darkens them all.
struct ColorBlock {
    glm::vec4 m_NormalColor{1.0f};
    glm::vec4 m_HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 m_SelectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float m_ColorMultiplier = 1.0f;

    // The colour of that state as authored, before the multiplier.
    const glm::vec4& ColorOf(SelectionState state) const;
};

}  // namespace Platform
