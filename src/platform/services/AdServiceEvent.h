#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// One event of the advertising service (initialised, loaded, failed to load...). Listeners
// hear it at once, in subscription order. A listener subscribed during a raise hears only later
// ones; one unsubscribed during a raise is not called again, so a handler may unsubscribe itself
// or another. The lists belong to the static AdService front and outlive engines: a listener
// that can go away unsubscribes before it does.
template <class... Args>
class AdServiceEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId Subscribe(Listener listener) {
        const ListenerId id = m_NextId++;
        m_Entries.push_back({id, std::move(listener)});
        return id;
    }

    // An id that is not (or no longer) subscribed changes nothing.
    void Unsubscribe(ListenerId id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }

    std::size_t ListenerCount() const { return m_Entries.size(); }

    void Raise(Args... args) const {
        const std::vector<Entry> entries = m_Entries;
        for (const Entry& entry : entries) {
            if (IsSubscribed(entry.id)) {
                entry.listener(args...);
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    bool IsSubscribed(ListenerId id) const {
        return std::any_of(m_Entries.begin(), m_Entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> m_Entries;
    ListenerId m_NextId = 1;
};

}  // namespace Platform
