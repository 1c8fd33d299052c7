#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// A stretch of text in one colour.
struct ColorRun {
    std::string text;
    glm::vec4 color;

    friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

// Splits a label's text at its colour tags, <color=#RRGGBBAA>...</color> (or #RRGGBB, opaque;
// hex digits in either case). A tag's colour replaces the label's own colour until its closing
// tag; tags nest. Texts come from logs, remote tuning and translations, so nothing here may
// throw: a tag that is malformed, or that has no partner, is shown as plain text.
class ColorTagParser {
public:
    // The runs in reading order, adjacent runs of one colour merged, no empty runs.
    static std::vector<ColorRun> Split(std::string_view text, const glm::vec4& baseColor);
    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<glm::vec4> ParseHexColor(std::string_view hex);
};

}  // namespace Platform
