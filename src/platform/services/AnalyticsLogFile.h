#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

// The desktop analytics record: every event appended as one JSON object on its own line,
//     {"service":"analytics","event":"rw_speed_boost","level":5,"params":{"MapID":1},"time":12.5}
// "service" is "analytics" (the publisher's) or "app" (the general one), "level" is there only
// for events that carry one, "params" keeps the order the parameters were given in and "time"
// is game time in seconds since start-up (0 with no engine running).
// The file is opened in append mode for each event and the line goes out in one write, so lines
// stay whole when two writers share the file. Only a regular file is written: a pipe or a device
// at its name is never waited on. A failed write is warned about once; the event is dropped and
// the game goes on (later events try again).
class AnalyticsLogFile {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    // analytics.jsonl in the persistent data folder; empty while no folder is set.
    static std::filesystem::path DefaultPath();

    explicit AnalyticsLogFile(std::filesystem::path file) : m_File(std::move(file)) {}

    void Append(std::string_view service, std::string_view event, std::optional<std::int32_t> level,
                nlohmann::ordered_json params);

private:
    // Empty on success, else why the line could not be written.
    std::string Write(const std::string& line) const;

    std::filesystem::path m_File;
    bool m_Warned = false;
};

}  // namespace Platform
