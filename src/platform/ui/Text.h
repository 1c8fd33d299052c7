#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ColorTagParser.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A text label of the UI. The text may hold colour tags, <color=#RRGGBBAA>...</color>, which stay
// in m_Text as written; GetRuns splits them out for drawing.
class Text : public Graphic {
public:
    // Where the lines sit in the label's rectangle.
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string m_Text;
    float m_FontSize = 40.0f;  // canvas units, the height of a line
    Alignment m_Alignment = Alignment::MiddleCenter;
    // A copy of the glyphs in this colour behind them, moved by m_ShadowOffset canvas units, so
    // a label over a busy scene stays readable; a clear colour draws none. Its alpha is scaled by
    // each glyph's, so a fading label fades its shadow too.
    glm::vec4 m_ShadowColor{0.0f};
    glm::vec2 m_ShadowOffset{3.0f, -4.0f};

    // The text's coloured runs with their drawn colours: a tag's colour (or the label's own)
    // times the tint.
    std::vector<ColorRun> GetRuns() const;
    // The alignment as fractions of the rectangle: x 0 left to 1 right, y 0 bottom to 1 top.
    glm::vec2 GetAlignmentFactor() const;
};

}  // namespace Platform
