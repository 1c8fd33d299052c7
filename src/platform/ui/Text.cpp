/*
 * Works out a label's drawn colours and its alignment.
 */
#include "platform/ui/Text.h"

namespace Platform {

std::vector<ColorRun> Text::GetRuns() const {
    std::vector<ColorRun> runs = ColorTagParser::Split(m_Text, m_Color);
    for (ColorRun& run : runs) {
        run.color *= GetTint();
    }
    return runs;
}

// Relies on the enum's order, row by row from the top: MiddleRight is 5, so column 2 and row 1
// give (1, 0.5).
glm::vec2 Text::GetAlignmentFactor() const {
    const int index = static_cast<int>(m_Alignment);
    const float column = static_cast<float>(index % 3);
    const float row = static_cast<float>(index / 3);
    return glm::vec2(column * 0.5f, 1.0f - row * 0.5f);
}

}  // namespace Platform
