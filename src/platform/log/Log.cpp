/*
 * Sends each message through Write, which looks up the running engine on every call, so lines move
 * to the right stream as engines come and go.
 */
#include "platform/log/Log.h"

#include "platform/loop/Engine.h"

namespace Platform {

void Log::Write(LogType type, std::string_view condition, std::string_view stackTrace) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->GetLog().Write(type, condition, stackTrace);
        return;
    }
    // Built on first use and then kept; nothing outside can subscribe to it.
    static LogStream console;  // before start-up and after shutdown: the console only
    console.Write(type, condition, stackTrace);
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view condition, std::string_view stackTrace) {
    Write(LogType::Exception, condition, stackTrace);
}

}  // namespace Platform
