#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class AudioClip;

// The clips that authored data names (settings assets hold clip names): the content registers
// each clip once, by the clip's own name, and lookups share it. A name that finds no clip is a
// sound that failed to load: the lookup answers none and logs one warning for that name, so the
// game goes on silent there.
class AudioClipLibrary {
public:
    static void Register(std::shared_ptr<const AudioClip> clip);
    // None for an empty name, quietly: no clip was authored.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);
    // Forgets every clip and warning (tests).
    static void Clear();
};

}  // namespace Platform
