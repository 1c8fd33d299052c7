/*
 * Keeps two process-wide tables by clip name, one of play counts and one of last start times.
 * Count writes the second only when given a clock reading, so a name with a start time also has a
 * count. Reset empties both together to keep that true.
 */
#include "platform/audio/SoundStarts.h"

namespace Platform {

namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<int>& Counts() {
    static ByName<int> counts;
    return counts;
}

ByName<double>& Starts() {
    static ByName<double> starts;
    return starts;
}

// Found without a new string: a clip heard before costs nothing from the heap.
template <class T>
T& EntryOf(ByName<T>& map, std::string_view clipName) {
    if (const auto known = map.find(clipName); known != map.end()) {
        return known->second;
    }
    // T{} is zero, so a clip's first count becomes 1.
    return map.emplace(std::string(clipName), T{}).first->second;
}

}  // namespace

void SoundStarts::Count(std::string_view clipName, std::optional<double> outputClock) {
    ++EntryOf(Counts(), clipName);
    if (outputClock) {
        EntryOf(Starts(), clipName) = *outputClock;
    }
}

int SoundStarts::Of(std::string_view clipName) {
    const auto& counts = Counts();
    // Uses find, so asking about an unheard clip answers 0 without adding an entry that All()
    // would show.
    const auto known = counts.find(clipName);
    return known != counts.end() ? known->second : 0;
}

const std::map<std::string, int, std::less<>>& SoundStarts::All() {
    return Counts();
}

const std::map<std::string, double, std::less<>>& SoundStarts::LastStarts() {
    return Starts();
}

void SoundStarts::Reset() {
    Counts().clear();
    Starts().clear();
}

}  // namespace Platform
