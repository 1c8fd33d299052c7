#pragma once

#include <exception>
#include <string>

namespace Platform {

// Uncaught errors of game code: written to the engine log as exceptions, and the frame goes on.
class ExceptionLog {
public:
    // Runs `work`; an exception escaping it is reported with the stack line `where()` builds
    // (built only when something went wrong).
    template <class Work, class Where>
    static void Guard(Work&& work, Where&& where) {
        try {
            work();
        } catch (...) {
            Report(std::current_exception(), where());
        }
    }

    static void Report(const std::exception_ptr& exception, const std::string& where);
    static std::string Describe(const std::exception_ptr& exception);
};

}  // namespace Platform
