#pragma once

namespace Platform {

// The wall clock, for the few things that must name the real date (timestamps in saves or
// analytics). The frame loop never reads it: game time comes from Time, stepped by the engine.
class SystemClock {
public:
    // Milliseconds since 1970-01-01 00:00:00 UTC, with the fraction of a millisecond kept.
    static double MillisecondsSinceEpoch();
};

}  // namespace Platform
