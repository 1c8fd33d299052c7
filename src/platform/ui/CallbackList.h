#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/ExceptionLog.h"

namespace Platform {

// The listeners of one notification (a button's click, a slider's new value), called in the order
// they were added. A listener is removed by the id its addition returned, since functions cannot
// be compared. A listener that throws is logged as an exception and the others still run.
// Adding or removing during a call takes effect from the next call. A call takes nothing from the
// heap: the list is not copied, and changes made meanwhile wait beside it until the call ends.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Callback callback) {
        (m_Calling > 0 ? m_Added : m_Listeners).push_back({++m_LastId, std::move(callback)});
        return m_LastId;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(m_Added, [&](const Listener& listener) { return listener.id == id; });
        for (Listener& listener : m_Listeners) {
            listener.removed = listener.removed || listener.id == id;
        }
        Settle();
    }

    void RemoveAllListeners() {
        m_Added.clear();
        for (Listener& listener : m_Listeners) {
            listener.removed = true;
        }
        Settle();
    }

    int GetListenerCount() const {
        int count = static_cast<int>(m_Added.size());
        for (const Listener& listener : m_Listeners) {
            count += listener.removed ? 0 : 1;
        }
        return count;
    }

    // `where` names the notification in the log line of a listener that throws.
    void Invoke(const std::string& where, Args... args) const {
        InvokeDescribed([&where] { return where; }, args...);
    }
    // The same, with the name made only if a listener throws (a name built per call would
    // allocate on every call).
    template <class Describe>
    void InvokeDescribed(Describe&& describe, Args... args) const {
        ++m_Calling;
        // Only the listeners there when the call began; the list keeps its size until it ends.
        const std::size_t count = m_Listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            ExceptionLog::Guard([&] { m_Listeners[i].callback(args...); }, describe);
        }
        --m_Calling;
        Settle();
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        bool removed = false;
    };

    void Settle() const {
        if (m_Calling > 0) {
            return;
        }
        std::erase_if(m_Listeners, [](const Listener& listener) { return listener.removed; });
        for (Listener& listener : m_Added) {
            m_Listeners.push_back(std::move(listener));
        }
        m_Added.clear();
    }

    mutable std::vector<Listener> m_Listeners;
    mutable std::vector<Listener> m_Added;  // added during a call
    mutable int m_Calling = 0;
    ListenerId m_LastId = 0;
};

}  // namespace Platform
