#include "platform/log/LogStream.h"

#include <cstdio>

namespace Platform {

namespace {

void Echo(LogType type, std::string_view condition, std::string_view stackTrace) {
    // Information goes to stdout so that scripted runs can read the game's own lines;
    // anything that needs attention goes to stderr.
    std::FILE* out = type == LogType::Info ? stdout : stderr;
    const char* prefix = type == LogType::Info ? "" : type == LogType::Warning ? "warning: " : "error: ";
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(condition.size()), condition.data());
    if (!stackTrace.empty()) {
        std::fprintf(out, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    std::fflush(out);
}

}  // namespace

void LogStream::Write(LogType type, std::string_view condition, std::string_view stackTrace) {
    if (m_Echo) {
        Echo(type, condition, stackTrace);
    }
    const std::string conditionText(condition);
    const std::string stackText(stackTrace);
    // Deliver to the listeners that stood when the message began.
    const std::vector<Entry> listeners = m_Listeners;
    for (const Entry& entry : listeners) {
        entry.listener(conditionText, stackText, type);
    }
}

LogStream::ListenerId LogStream::Subscribe(Listener listener) {
    const ListenerId id = m_NextId++;
    m_Listeners.push_back({id, std::move(listener)});
    return id;
}

void LogStream::Unsubscribe(ListenerId id) {
    std::erase_if(m_Listeners, [id](const Entry& e) { return e.id == id; });
}

}  // namespace Platform
