/*
 * Maps each log severity to a fixed lowercase word; a value outside the enum gives "unknown".
 */
#include "platform/log/LogType.h"

namespace Platform {

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "unknown";
}

}  // namespace Platform
