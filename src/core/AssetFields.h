#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace Korvel::Core {

// Reads an asset's authored data into the fields it lists (Fields); a member that does not fit
// keeps the asset's current value and is reported with the file to fix.
template <class T>
void ReadAssetFields(const nlohmann::json& data, T& asset) {
    for (const std::string& problem : Platform::Json::Read(data, asset).messages) {
        Platform::Log::Warning("asset '" + asset.GetName() + "': " + problem +
                               "; fix content/assets/Programming/Assets/" + asset.GetName() + ".json");
    }
}

}  // namespace Korvel::Core
