#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IAnalyticsService.h"

namespace Platform {

// The publisher's analytics for tests: records every call, in order, and sends nothing.
class InMemoryAnalyticsService : public IAnalyticsService {
public:
    struct Call {
        std::optional<LevelProgress> progress;  // none for a custom event
        std::string name;                       // empty for a level report
        std::int32_t level = 0;
        AnalyticsParameterSet parameters;
    };

    void CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters) override {
        m_Calls.push_back({std::nullopt, std::string(name), level, parameters});
    }
    void ReportLevel(LevelProgress progress, std::int32_t level) override { m_Calls.push_back({progress, {}, level, {}}); }

    const std::vector<Call>& Calls() const { return m_Calls; }

private:
    std::vector<Call> m_Calls;
};

}  // namespace Platform
