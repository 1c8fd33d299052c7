#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Platform {

// How many plays of each clip, by clip name, have been heard (or would have been, without a
// device) since the run began. A play asked of a silenced source does not count.
class SoundStarts {
public:
    static void Count(std::string_view clipName);
    static int Of(std::string_view clipName);
    static const std::map<std::string, int, std::less<>>& All();
    // A new run (tests).
    static void Reset();
};

}  // namespace Platform
