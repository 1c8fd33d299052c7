#pragma once

namespace Platform {

// The real passing of time as a host's frame loop sees it. The host's implementation reads the
// system's counter and really sleeps; tests give one that only counts, so pacing is exact.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Seconds() const = 0;  // since an origin of the clock's own
    virtual void Sleep(double seconds) = 0;
};

}  // namespace Platform
