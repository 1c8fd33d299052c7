#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonLimits.h"
#include "platform/json/JsonReadReport.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"

namespace Platform {

// Records to JSON text and back, by field name (see JsonFields.h for what a record is).
class Json {
public:
    // Compact text, members in Fields order.
    template <JsonObject T>
    static std::string Write(const T& record) {
        std::string text;
        JsonWriter(text).Value(record);
        return text;
    }

    // Reads what fits into `record`; see JsonReader for the rules. A value that is not an
    // object is refused whole and the record left untouched.
    template <JsonObject T>
    static JsonReadReport Read(const nlohmann::json& value, T& record) {
        JsonReadReport report;
        JsonReader(report).Read(value, record);
        return report;
    }

    // The same from outside text, parsed safely first: a text that does not parse is refused
    // whole with the parse error as the report's message.
    template <JsonObject T>
    static JsonReadReport ReadText(std::string_view text, T& record, const JsonLimits& limits = {}) {
        auto parsed = JsonText::Parse(text, limits);
        if (!parsed.ok) {
            JsonReadReport report;
            report.Reject(std::move(parsed.error));
            return report;
        }
        return Read(parsed.value, record);
    }
};

}  // namespace Platform
