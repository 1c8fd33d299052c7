#include "platform/loop/SystemClock.h"

#include <chrono>

namespace Platform {

double SystemClock::MillisecondsSinceEpoch() {
    // system_clock counts Unix time, which is UTC without leap seconds.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

}  // namespace Platform
