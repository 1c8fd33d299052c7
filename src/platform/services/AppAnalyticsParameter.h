#pragma once

#include <string>
#include <variant>

namespace Platform {

// One named parameter of a general-analytics event: a text or a 64-bit float.
struct AppAnalyticsParameter {
    std::string key;
    std::variant<std::string, double> value;

    friend bool operator==(const AppAnalyticsParameter&, const AppAnalyticsParameter&) = default;
};

}  // namespace Platform
