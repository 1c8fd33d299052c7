#pragma once

#include "core/ProductionType.h"
#include "core/SingletonScriptableObject.h"

namespace Korvel::Core {

// Switches that belong to this build of the game rather than to a player or a remote tuning.
class LocalVariables : public SingletonScriptableObject<LocalVariables> {
public:
    // Authored by name: {"m_ProductionType": "Launch"}.
    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    ProductionType m_ProductionType = ProductionType::Launch;
};

}  // namespace Korvel::Core
