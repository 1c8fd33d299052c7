/*
 * Stores parameters in a vector searched from the front, which preserves their order at the cost
 * of a linear lookup.
 */
#include "platform/services/AnalyticsParameterSet.h"

#include <algorithm>

namespace Platform {

AnalyticsParameterSet& AnalyticsParameterSet::Set(std::string_view key, std::int64_t value) {
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [key](const Entry& entry) { return entry.first == key; });
    if (found != m_Entries.end()) {
        // Overwriting in place keeps the key's position: setting a=1, b=2, a=3 leaves a=3, b=2.
        found->second = value;
    } else {
        m_Entries.emplace_back(std::string(key), value);
    }
    return *this;
}

std::optional<std::int64_t> AnalyticsParameterSet::Find(std::string_view key) const {
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [key](const Entry& entry) { return entry.first == key; });
    if (found == m_Entries.end()) {
        // An empty result tells an absent key from one stored as 0.
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Platform
