#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// How many plays of each clip, by clip name, have been heard (or would have been, without a
// device) since the run began, and where a sound output keeps a clock, when each clip was last
// started on it (seconds since the output opened: in a recording of the output, where the clip's
// last play begins). A play asked of a silenced source does not count.
class SoundStarts {
public:
    static void Count(std::string_view clipName, std::optional<double> outputClock = std::nullopt);
    static int Of(std::string_view clipName);
    static const std::map<std::string, int, std::less<>>& All();
    static const std::map<std::string, double, std::less<>>& LastStarts();
    // A new run (tests).
    static void Reset();
};

}  // namespace Platform
