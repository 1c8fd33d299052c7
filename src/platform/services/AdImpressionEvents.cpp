/*
 * Keeps one process-wide listener list and, for each report, walks a copy of it while checking
 * every entry against the live list just before its call. Nothing here locks, so callers must keep
 * subscribing, unsubscribing and reporting from overlapping across threads.
 */
#include "platform/services/AdImpressionEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

namespace {

struct Entry {
    AdImpressionEvents::ListenerId id;
    AdImpressionEvents::Listener listener;
};

struct Listeners {
    std::vector<Entry> entries;
    AdImpressionEvents::ListenerId nextId = 1;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

bool IsSubscribed(AdImpressionEvents::ListenerId id) {
    const std::vector<Entry>& entries = TheListeners().entries;
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace

AdImpressionEvents::ListenerId AdImpressionEvents::Subscribe(Listener listener) {
    Listeners& listeners = TheListeners();
    // Ids rise from 1 and are not handed out again after an unsubscribe, so a stale id cannot
    // remove a later listener.
    const ListenerId id = listeners.nextId++;
    listeners.entries.push_back({id, std::move(listener)});
    return id;
}

void AdImpressionEvents::Unsubscribe(ListenerId id) {
    std::erase_if(TheListeners().entries, [id](const Entry& entry) { return entry.id == id; });
}

std::size_t AdImpressionEvents::ListenerCount() { return TheListeners().entries.size(); }

void AdImpressionEvents::Report(const AdImpression& impression) {
    // The copy keeps the loop and the running function valid when a listener changes the list.
    // With A, B and C subscribed, if A removes B, the copy still holds B, but IsSubscribed skips
    // it and C is called next.
    const std::vector<Entry> entries = TheListeners().entries;
    for (const Entry& entry : entries) {
        if (IsSubscribed(entry.id)) {
            entry.listener(impression);
        }
    }
}

}  // namespace Platform
