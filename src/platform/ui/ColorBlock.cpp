/*
 * Picks the authored colour for a state and returns it by reference, valid as long as the block; a
 * value outside the enum gets the normal colour.
 */
#include "platform/ui/ColorBlock.h"

namespace Platform {

const glm::vec4& ColorBlock::ColorOf(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return m_HighlightedColor;
        case SelectionState::Pressed:
            return m_PressedColor;
        case SelectionState::Selected:
            return m_SelectedColor;
        case SelectionState::Disabled:
            return m_DisabledColor;
        case SelectionState::Normal:
            break;
    }
    return m_NormalColor;
}

}  // namespace Platform
