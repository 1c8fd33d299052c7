#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace Platform {
class BackgroundWriter;
}

namespace Korvel::Data {

// A small file of the game's own in the data folder beside the save (the settings, the last
// time seen): the save's record stays the player's alone. The file is outside input: a record is
// taken only when the whole file reads as one, otherwise the caller hears why and keeps its
// defaults. It is replaced durably as the save is, on a worker in the game's hosts.
class SideFile {
public:
    // Far above what these records hold.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    SideFile(std::string_view fileName, std::string_view tag);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    std::filesystem::path Path() const;

    // The record the file holds; none, with the reason in `problem`, when there is no file, it is
    // not a whole record of this kind, or it lacks one of the `required` members. `written`, when
    // given, gets when the file was last written (seconds since 1970 UTC).
    template <Platform::JsonObject R>
    std::optional<R> Read(std::string& problem, std::initializer_list<std::string_view> required = {},
                          double* written = nullptr) const {
        const std::optional<std::string> text = ReadText(problem, written);
        if (!text) {
            return std::nullopt;
        }
        R record;
        const Platform::JsonReadReport report = Platform::Json::ReadText(*text, record, {.maxBytes = kMaxFileBytes});
        if (!report.Ok()) {
            problem = Path().string() + ": " + report.messages.front();
            return std::nullopt;
        }
        for (const std::string_view member : required) {
            if (std::find(report.missingMembers.begin(), report.missingMembers.end(), member) != report.missingMembers.end()) {
                problem = Path().string() + ": it has no " + std::string(member);
                return std::nullopt;
            }
        }
        return record;
    }

    template <Platform::JsonObject R>
    void Write(const R& record) {
        WriteText(Platform::Json::Write(record));
    }

    // Waits for what was handed to the worker, and reports its outcomes.
    void Flush();

private:
    std::optional<std::string> ReadText(std::string& problem, double* written) const;
    void WriteText(std::string bytes);
    void Report(bool ok, const std::string& error) const;
    void ReportBackgroundOutcomes();

    std::string m_FileName;
    std::string m_Tag;
    std::unique_ptr<Platform::BackgroundWriter> m_Writer;
    std::filesystem::path m_WriterTarget;
};

}  // namespace Korvel::Data
