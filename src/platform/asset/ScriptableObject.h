#pragma once

#include <nlohmann/json.hpp>

#include "platform/object/Object.h"

namespace Platform {

class AssetRegistry;

// A data asset: authored once, loaded from the asset folder, kept for the whole run.
class ScriptableObject : public Object {
public:
    using Object::Object;

    // Reads the asset's authored data (the "data" member of its file). `assets` resolves
    // references to other assets by name; every asset of the folder exists by then.
    virtual void Load(const nlohmann::json& data, AssetRegistry& assets);
};

}  // namespace Platform
