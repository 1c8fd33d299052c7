#pragma once

#include <string_view>

#include "platform/log/LogStream.h"

namespace Platform {

// Static front of the engine log, as game code uses it. Writes to the running engine's stream;
// with no engine (before start-up, after shutdown) lines still reach the console.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view condition, std::string_view stackTrace);
    static void Write(LogType type, std::string_view condition, std::string_view stackTrace = {});
};

}  // namespace Platform
