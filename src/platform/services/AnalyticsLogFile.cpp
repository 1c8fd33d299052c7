/*
 * Turns each event into one line of JSON and appends it to the file. Append builds the record and
 * hands the finished line to Write, which opens, writes and closes the file and returns a reason
 * text when something fails. Append alone decides whether that reason is logged, so Write stays
 * free of state.
 */
#include "platform/services/AnalyticsLogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace Platform {

namespace {

double GameTime() { return Engine::TryCurrent() != nullptr ? Time::TimeSinceStart() : 0.0; }

// Reads errno, so call it straight after the failing call, before another library call can
// overwrite it.
std::string Reason() { return std::strerror(errno); }

}  // namespace

std::filesystem::path AnalyticsLogFile::DefaultPath() {
    // The engine test comes first so that the data path is asked for only while an engine exists.
    if (Engine::TryCurrent() == nullptr || Application::PersistentDataPath().empty()) {
        return {};
    }
    return Application::PersistentDataPath() / kFileName;
}

void AnalyticsLogFile::Append(std::string_view service, std::string_view event, std::optional<std::int32_t> level,
                              nlohmann::ordered_json params) {
    nlohmann::ordered_json record;
    record["service"] = service;
    record["event"] = event;
    if (level) {
        record["level"] = *level;
    }
    // Null parameters are written as {}, so a reader finds "params" in every record.
    record["params"] = params.is_null() ? nlohmann::ordered_json::object() : std::move(params);
    record["time"] = GameTime();
    // Names come from ad networks too: text that is not UTF-8 is written with replacement characters.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::string problem = Write(line);
    // m_Warned is not reset after a later success, so one object logs at most one warning in its
    // lifetime.
    if (!problem.empty() && !m_Warned) {
        m_Warned = true;
        Log::Warning("analytics: cannot append to " + (m_File.empty() ? std::string("analytics.jsonl") : m_File.string()) +
                     ": " + problem + "; events are not recorded until it can be written (check that the data folder "
                     "exists and is writable, or pass --data-dir DIR). The game goes on");
    }
}

std::string AnalyticsLogFile::Write(const std::string& line) const {
    if (m_File.empty()) {
        return "no data folder is set";
    }
    // O_APPEND places each write at the current end of the file, even if another writer has
    // extended it. O_CREAT makes a missing file but not a missing folder, which is reported as a
    // failure.
    const int fd = ::open(m_File.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Reason();
    }
    std::string problem;
    std::size_t written = 0;
    // write may accept only part of the data: if it takes 60 of 100 bytes, the next pass starts at
    // offset 60 and asks for the remaining 40.
    while (written < line.size()) {
        const ssize_t count = ::write(fd, line.data() + written, line.size() - written);
        // A signal interrupted the call before any byte was written, so repeating it neither loses
        // nor doubles data.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            problem = count < 0 ? Reason() : "nothing was written";
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    // close can also report a write error. An earlier problem is kept in preference, since it is
    // the first cause.
    if (::close(fd) != 0 && problem.empty()) {
        problem = Reason();
    }
    return problem;
}

}  // namespace Platform
