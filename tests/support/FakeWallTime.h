#pragma once

#include "platform/loop/WallTime.h"

namespace TestSupport {

// A wall clock that stands where the test puts it, for as long as this lives.
class FakeWallTime {
public:
    explicit FakeWallTime(double now) : m_Now(now) {
        Platform::WallTime::Install([this] { return m_Now; });
    }
    ~FakeWallTime() { Platform::WallTime::Install({}); }
    FakeWallTime(const FakeWallTime&) = delete;
    FakeWallTime& operator=(const FakeWallTime&) = delete;

    void Set(double now) { m_Now = now; }
    void Advance(double seconds) { m_Now += seconds; }

private:
    double m_Now;
};

}  // namespace TestSupport
