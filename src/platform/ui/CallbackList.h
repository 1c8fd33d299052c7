#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/ExceptionLog.h"

namespace Platform {

// The listeners of one notification (a button's click, a slider's new value), called in the order
// they were added. A listener is removed by the id its addition returned, since functions cannot
// be compared. A listener that throws is logged as an exception and the others still run.
// Adding or removing during a call takes effect from the next call.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Callback callback) {
        m_Listeners.push_back({++m_LastId, std::move(callback)});
        return m_LastId;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(m_Listeners, [&](const Listener& listener) { return listener.id == id; });
    }

    void RemoveAllListeners() { m_Listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(m_Listeners.size()); }

    // `where` names the notification in the log line of a listener that throws.
    void Invoke(const std::string& where, Args... args) const {
        const std::vector<Listener> snapshot = m_Listeners;
        for (const Listener& listener : snapshot) {
            ExceptionLog::Guard([&] { listener.callback(args...); }, [&] { return where; });
        }
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };

    std::vector<Listener> m_Listeners;
    ListenerId m_LastId = 0;
};

}  // namespace Platform
