/*
 * Holds the reader's steps that do not depend on the record type: parsing the fallback, copying
 * members from it and warning.
 */
#include "data/remote/RemoteRecordReader.h"

#include "core/Logger.h"

namespace Korvel::Data::Remote {

nlohmann::json RemoteRecordReader::Document(std::string_view text) {
    Platform::JsonParseResult parsed = Platform::JsonText::Parse(text);
    // An unusable fallback becomes an empty object, so lookups in it simply find nothing.
    return parsed.ok && parsed.value.is_object() ? std::move(parsed.value) : nlohmann::json::object();
}

void RemoteRecordReader::Restore(const std::string& member, const nlohmann::json& fallback, nlohmann::json& patch) {
    // A member the fallback lacks stays out of the patch.
    if (const auto value = fallback.find(member); value != fallback.end()) {
        patch[member] = *value;
    }
}

void RemoteRecordReader::Warn(const std::string& message) const {
    Core::Logger::LogWarning("RemoteVariables", "remote text '" + std::string(m_Key) + "': " + message);
}

}  // namespace Korvel::Data::Remote
