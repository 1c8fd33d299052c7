#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/JsonLimits.h"

namespace Platform {

struct JsonParseResult {
    bool ok = false;
    nlohmann::json value;  // discarded unless ok
    std::string error;
};

// The one door through which outside text becomes a JSON document. It never throws: a text that
// is too long, nested too deep or not JSON comes back as an error that says where and why.
class JsonText {
public:
    static JsonParseResult Parse(std::string_view text, const JsonLimits& limits = {});
};

}  // namespace Platform
