/*
 * Parks dependency callbacks until told to run them as one batch; a check requested during the
 * batch waits for the next call.
 */
#include "platform/services/InMemoryAppAnalytics.h"

namespace Platform {

void InMemoryAppAnalytics::CompleteDependencyChecks(DependencyStatus status) {
    std::vector<DependencyCallback> pending;
    pending.swap(m_PendingChecks);  // a completion may ask again
    for (const DependencyCallback& onCompleted : pending) {
        if (onCompleted) {
            onCompleted(status);
        }
    }
}

}  // namespace Platform
