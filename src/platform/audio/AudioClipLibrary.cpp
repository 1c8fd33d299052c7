/*
 * Keeps one process-wide table of clips by name, together with the names already warned about.
 * Lookups try the clips first, so a name that was missed once is found as soon as it is
 * registered.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <map>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

struct Library {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> warned;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
Library& Current() {
    static Library library;
    return library;
}

}  // namespace

void AudioClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
    if (clip) {
        // A later clip of the same name replaces the earlier one, which lives on with those who
        // still hold it.
        const std::string name = clip->GetName();
        Current().clips.insert_or_assign(name, std::move(clip));
    }
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    Library& library = Current();
    if (const auto found = library.clips.find(name); found != library.clips.end()) {
        return found->second;
    }
    if (library.warned.emplace(name).second) {
        Log::Warning("[AudioClipLibrary] no sound named '" + std::string(name) +
                     "' is registered, so it stays silent; register it with the content's sounds");
    }
    return nullptr;
}

void AudioClipLibrary::Clear() {
    Current().clips.clear();
    Current().warned.clear();
}

}  // namespace Platform
