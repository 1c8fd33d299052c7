#pragma once

#include <cstdint>
#include <string_view>

#include "platform/services/AnalyticsParameterSet.h"

namespace Platform {

enum class LevelProgress { Started, Completed, Failed };

// The publisher's analytics as the game sees it: custom events tagged with the player's level
// number, and level progress reports. Delivery and batching are the service's own business.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters) = 0;
    virtual void ReportLevel(LevelProgress progress, std::int32_t level) = 0;
};

}  // namespace Platform
