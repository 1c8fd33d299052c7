#pragma once

namespace Platform {

// Severity of an engine log message; listeners of the message stream receive it with each line.
enum class LogType { Info, Warning, Error, Exception };

const char* ToString(LogType type);

}  // namespace Platform
