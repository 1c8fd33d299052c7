#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/remote/RemoteRecordCheck.h"
#include "platform/json/Json.h"

namespace Korvel::Data::Remote {

// Turns the text the remote-configuration store holds for one key into a record. The text is
// outside input and never trusted:
// - members it lacks take the new-record defaults where the game can play with them, and the
//   fallback text's values where it cannot; members it has that the record lacks are ignored;
// - a text that does not parse, or is not an object, is dropped whole for the fallback text
//   (the current record's own text);
// - a member of the wrong type, or whose value the record's Check refuses, takes the fallback
//   text's value alone.
// Every such fallback is logged as a warning that names the key and the member.
class RemoteRecordReader {
public:
    explicit RemoteRecordReader(std::string_view key) : m_Key(key) {}

    template <class R>
    R Read(std::string_view text, std::string_view fallbackText) const {
        const nlohmann::json fallback = Document(fallbackText);
        Platform::JsonParseResult parsed = Platform::JsonText::Parse(text);
        const bool whole = !parsed.ok || !parsed.value.is_object();
        if (whole) {
            Warn("not a JSON object (" + (parsed.ok ? std::string("found another JSON value") : parsed.error) +
                 "); keeping the current values");
        }
        const nlohmann::json& source = whole ? fallback : parsed.value;

        R record;
        const Platform::JsonReadReport report = Platform::Json::Read(source, record);
        RemoteRecordCheck check;
        for (const std::string& message : report.messages) {
            Warn(message + "; keeping the current value");
        }
        if (!whole) {
            record.Check(check);
        }
        nlohmann::json patch = nlohmann::json::object();
        for (const std::string& member : report.failedMembers) {
            Restore(member, fallback, patch);
        }
        for (const RemoteRecordCheck::Problem& problem : check.Problems()) {
            // One of the wrong type is restored already.
            if (report.Failed(problem.member)) {
                continue;
            }
            // A short text is no fault, but a member it leaves out keeps a new record's value only
            // where the game can play with it: an empty coin table or price list cannot be.
            const std::string what = source.contains(problem.member)
                                         ? problem.member + " " + problem.reason
                                         : problem.member + " is missing, and a new record's " + problem.reason;
            Warn(what + "; keeping the current value");
            Restore(problem.member, fallback, patch);
        }
        Platform::Json::Read(patch, record);
        return record;
    }

private:
    static nlohmann::json Document(std::string_view text);
    static void Restore(const std::string& member, const nlohmann::json& fallback, nlohmann::json& patch);
    void Warn(const std::string& message) const;

    std::string_view m_Key;
};

}  // namespace Korvel::Data::Remote
