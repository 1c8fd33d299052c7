#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/services/AdImpression.h"

namespace Platform {

// The mediation service's impression-revenue event. The ad network back-end (the simulated one
// on desktop, a test) reports each impression; listeners hear it at once, in subscription
// order, on the reporting thread. A listener subscribed during a report hears only later ones;
// one unsubscribed during a report is not called again. The list outlives engines: a listener
// that can go away unsubscribes before it does.
class AdImpressionEvents {
public:
    using Listener = std::function<void(const AdImpression& impression)>;
    using ListenerId = std::uint64_t;

    static ListenerId Subscribe(Listener listener);
    // An id that is not (or no longer) subscribed changes nothing.
    static void Unsubscribe(ListenerId id);
    static std::size_t ListenerCount();

    static void Report(const AdImpression& impression);
};

}  // namespace Platform
