#include "platform/log/ExceptionLog.h"

#include "platform/log/Log.h"

namespace Platform {

std::string ExceptionLog::Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ExceptionLog::Report(const std::exception_ptr& exception, const std::string& where) {
    // Stack traces end with a line break, as the engine's own do.
    Log::Exception(Describe(exception), "  " + where + "\n");
}

}  // namespace Platform
