/*
 * Turns each analytics event into one line of JSON and appends it to a file. Append builds the
 * record, Write does the disk work and hands back a reason when it fails, and that reason reaches
 * the log for the first failure only.
 */
#include "platform/services/AnalyticsLogFile.h"

#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

double GameTime() { return Engine::TryCurrent() != nullptr ? Time::TimeSinceStart() : 0.0; }

}  // namespace

std::filesystem::path AnalyticsLogFile::DefaultPath() {
    // The engine is tested first, so the data path is asked for only while one is current.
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
    // Tests for presence, not value, so a level of 0 is still written.
    if (level) {
        record["level"] = *level;
    }
    // Null params become an empty object, so the key is there in every record.
    record["params"] = params.is_null() ? nlohmann::ordered_json::object() : std::move(params);
    record["time"] = GameTime();
    // Names come from ad networks too: text that is not UTF-8 is written with replacement characters.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::string problem = Write(line);
    // The flag is never cleared, so a new failure after a recovery stays silent too.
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
    return DurableFile::Append(m_File, line).error;
}

}  // namespace Platform
