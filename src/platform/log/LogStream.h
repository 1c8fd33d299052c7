#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/LogType.h"

namespace Platform {

// The engine log: every message goes to the console (unless echo is off) and to each listener,
// in subscription order. A listener that subscribes or unsubscribes while a message is being
// delivered changes only later messages.
class LogStream {
public:
    using Listener = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    using ListenerId = std::uint64_t;

    void Write(LogType type, std::string_view condition, std::string_view stackTrace = {});

    ListenerId Subscribe(Listener listener);
    void Unsubscribe(ListenerId id);

    // Tests turn the console echo off to keep their output readable; listeners still hear everything.
    void SetEcho(bool echo) { m_Echo = echo; }
    bool IsEcho() const { return m_Echo; }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> m_Listeners;
    ListenerId m_NextId = 1;
    bool m_Echo = true;
};

}  // namespace Platform
