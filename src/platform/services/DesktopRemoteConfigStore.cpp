/*
 * Fills the in-memory store once, during construction, from the members of a JSON file. Read
 * checks the file, its syntax and its shape in that order and returns at the first failure, before
 * any Set, so a rejected file adds nothing. After that the members are judged one by one, and a
 * bad one costs only itself.
 */
#include "platform/services/DesktopRemoteConfigStore.h"

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

void Warn(const std::filesystem::path& file, const std::string& problem) {
    Log::Warning("remote configuration " + file.string() + " " + problem +
                 "; it should be one JSON object of key -> text or object, e.g. {\"Parameters\":{...}}. "
                 "The game runs with its authored tuning");
}

}  // namespace

DesktopRemoteConfigStore::DesktopRemoteConfigStore(const std::filesystem::path& file) { Read(file); }

void DesktopRemoteConfigStore::Read(const std::filesystem::path& file) {
    const DurableReadResult read = DurableFile::ReadAll(file, kMaxBytes);
    if (read.status == DurableReadStatus::NotFound) {
        return;
    }
    if (read.status != DurableReadStatus::Ok) {
        Warn(file, "is not used: " + read.error);
        return;
    }
    JsonParseResult parsed = JsonText::Parse(read.bytes, {.maxBytes = kMaxBytes});
    if (!parsed.ok) {
        Warn(file, "is not used: " + parsed.error);
        return;
    }
    if (!parsed.value.is_object()) {
        Warn(file, "is not used: it is not a JSON object");
        return;
    }
    for (const auto& [key, value] : parsed.value.items()) {
        if (value.is_string()) {
            Set(key, value.get<std::string>());
        } else if (value.is_object()) {
            // Stored as compact text, so {"a": 1} becomes {"a":1}. The replace handler swaps
            // invalid UTF-8 for a replacement character, where the default handler would throw.
            Set(key, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        } else {
            Log::Warning("remote configuration " + file.string() + ": the value of \"" + key +
                         "\" is neither a JSON text nor an object, so the store holds nothing for it");
        }
    }
}

}  // namespace Platform
