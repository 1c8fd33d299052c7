#include "platform/audio/SoundStarts.h"

namespace Platform {

namespace {

std::map<std::string, int, std::less<>>& Counts() {
    static std::map<std::string, int, std::less<>> counts;
    return counts;
}

}  // namespace

void SoundStarts::Count(std::string_view clipName) {
    auto& counts = Counts();
    // Found without a new string: a clip heard before costs nothing from the heap.
    if (const auto known = counts.find(clipName); known != counts.end()) {
        ++known->second;
        return;
    }
    counts.emplace(std::string(clipName), 1);
}

int SoundStarts::Of(std::string_view clipName) {
    const auto& counts = Counts();
    const auto known = counts.find(clipName);
    return known != counts.end() ? known->second : 0;
}

const std::map<std::string, int, std::less<>>& SoundStarts::All() {
    return Counts();
}

void SoundStarts::Reset() {
    Counts().clear();
}

}  // namespace Platform
