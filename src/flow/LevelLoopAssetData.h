#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/asset/AssetRegistry.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/object/Ref.h"

namespace Korvel::Flow {

// Where a level-loop asset is authored, for messages that name the file to fix.
inline std::string LevelLoopAssetFile(const std::string& _assetName) {
    return "content/assets/Programming/Assets/LevelLoop/" + _assetName + ".json";
}

// Reads the plain members an asset lists in Fields; a member that does not fit keeps its value.
template <class A>
void ReadLevelLoopFields(const nlohmann::json& _data, A& _asset) {
    for (const std::string& problem : Platform::Json::Read(_data, _asset).messages) {
        Platform::Log::Warning("asset '" + _asset.GetName() + "': " + problem + "; fix " +
                               LevelLoopAssetFile(_asset.GetName()));
    }
}

// A reference to another asset, authored as its name ("m_NextState": "Play") or null for none.
// A member the data lacks keeps `_current`; a name that is no asset of type T reads as none and
// is reported, so the loop's own checks name what is missing when it gets there.
template <class T>
Platform::Ref<T> ReadAssetReference(const nlohmann::json& _data, std::string_view _member,
                                    Platform::AssetRegistry& _assets, const std::string& _ownerName,
                                    Platform::Ref<T> _current) {
    const auto member = _data.find(_member);
    if (member == _data.end()) {
        return _current;
    }
    if (member->is_null()) {
        return nullptr;
    }
    T* found = member->is_string() ? _assets.FindByName<T>(member->template get<std::string>()) : nullptr;
    if (found == nullptr) {
        Platform::Log::Error("asset '" + _ownerName + "': " + std::string(_member) + " is " + member->dump() +
                             ", which names no asset of the right kind; it reads as none. Fix " +
                             LevelLoopAssetFile(_ownerName));
    }
    return found;
}

}  // namespace Korvel::Flow
