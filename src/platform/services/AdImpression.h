#pragma once

#include <optional>
#include <string>

namespace Platform {

// What the advertising mediation service reports for one shown advertisement. The revenue
// figures are absent when the network does not disclose them.
struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
    std::string precision;
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;
};

}  // namespace Platform
