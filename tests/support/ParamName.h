#pragma once

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace TestSupport {

// A readable name for one case of a parameterised test, made from a text that describes it
// (its input or expected output): letters and digits are kept, a leading minus reads "Minus",
// every other run of characters becomes one underscore, a text without letters or digits reads
// "Empty" or "Symbols", and the case's index ends the name so that two cases with the same text
// stay apart (and a name is never a bare number, which CTest would take for an index).
inline std::string ParamName(std::string_view text, std::size_t index) {
    std::string name;
    if (text.starts_with('-')) {
        name = "Minus";
        text.remove_prefix(1);
    }
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    if (name.empty()) {
        name = text.empty() ? "Empty" : "Symbols";
    }
    if (name.back() != '_') {
        name += '_';
    }
    return name + std::to_string(index);
}

// The same for a case described by a number, written as briefly as it reads ("180.5", "-5").
inline std::string ParamName(double number, std::size_t index) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return ParamName(std::string_view(text), index);
}

}  // namespace TestSupport
