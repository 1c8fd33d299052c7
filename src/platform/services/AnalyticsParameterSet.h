#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// The integer parameters of one custom event of the publisher's analytics, in the order they
// were first set. Built fresh for every event; setting a key again replaces its value.
class AnalyticsParameterSet {
public:
    using Entry = std::pair<std::string, std::int64_t>;

    AnalyticsParameterSet& Set(std::string_view key, std::int64_t value);

    std::optional<std::int64_t> Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return m_Entries; }

    friend bool operator==(const AnalyticsParameterSet&, const AnalyticsParameterSet&) = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Platform
