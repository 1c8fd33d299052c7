#pragma once

#include <functional>

namespace Platform {

// The date as the device tells it, for the one thing the game measures across runs and pauses:
// how long the player was away. Nothing that moves the game reads it; game time comes from Time.
// The system clock answers unless a host or a test installs another source (a script's "away"
// moves its own source forward or back; tests hold a fake).
class WallTime {
public:
    using Source = std::function<double()>;  // seconds since 1970-01-01 00:00:00 UTC

    static double Now();
    // An empty source puts the system clock back.
    static void Install(Source source);
};

}  // namespace Platform
