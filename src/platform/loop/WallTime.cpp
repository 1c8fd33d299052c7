/*
 * Gives seconds from the installed source or, while that is empty, from the system clock's
 * milliseconds: 1500 ms becomes 1.5.
 */
#include "platform/loop/WallTime.h"

#include "platform/loop/SystemClock.h"

namespace Platform {

namespace {

WallTime::Source& Installed() {
    static WallTime::Source source;
    return source;
}

}  // namespace

double WallTime::Now() {
    const Source& source = Installed();
    return source ? source() : SystemClock::MillisecondsSinceEpoch() / 1000.0;
}

void WallTime::Install(Source source) { Installed() = std::move(source); }

}  // namespace Platform
