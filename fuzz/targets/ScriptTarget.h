#pragma once

#include <string_view>

#include "targets/Invariants.h"

namespace Fuzz {

// The bytes as a play script, parsed as --script reads it. Whatever the text held:
// - the parse gives either a script or an error, never both or neither;
// - an error names a line of the text and shows no control character;
// - every command stands on a line of its own, in order, with its argument in range, and an
//   expectation reads back from its own text.
class ScriptTarget {
public:
    static constexpr std::string_view kSourceName = "fuzz.script";

    Invariants Run(std::string_view text) const;
};

}  // namespace Fuzz
