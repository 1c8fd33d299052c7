#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/services/AnalyticsParameterSet.h"
#include "platform/services/IAnalyticsService.h"

namespace Platform {

// Static front of the publisher's analytics. The host installs the back-end it chose (the
// desktop file, a test's recorder); until then, and after Install(nullptr), events go nowhere.
// Levels are the player's one-based level numbers.
class AnalyticsService {
public:
    static AnalyticsParameterSet NewParameters() { return {}; }
    static void CustomEvent(std::string_view name, std::int32_t level, const AnalyticsParameterSet& parameters);
    static void LevelStarted(std::int32_t level);
    static void LevelCompleted(std::int32_t level);
    static void LevelFailed(std::int32_t level);

    static void Install(std::unique_ptr<IAnalyticsService> service);
};

}  // namespace Platform
