/*
 * Reads the production type from the asset's JSON by matching its authored name against a table. A
 * missing member silently keeps the current value; an unknown name or a value of another type
 * keeps it too, but logs a warning.
 */
#include "core/LocalVariables.h"

#include <array>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace Korvel::Core {

namespace {

constexpr std::array<std::pair<const char*, ProductionType>, 3> kProductionTypes{{
    {"Prototype", ProductionType::Prototype},
    {"SoftLaunch", ProductionType::SoftLaunch},
    {"Launch", ProductionType::Launch},
}};

// In the enum's order, so a value's name is its entry.
const char* NameOf(ProductionType type) {
    return kProductionTypes[static_cast<std::size_t>(type)].first;
}

}  // namespace

void LocalVariables::Load(const nlohmann::json& data, Platform::AssetRegistry&) {
    const auto member = data.find("m_ProductionType");
    if (member == data.end()) {
        return;
    }
    // Reading a non-string as std::string would throw, so a number such as 2 skips the search and
    // ends in the warning.
    if (member->is_string()) {
        for (const auto& [name, value] : kProductionTypes) {
            // The match is exact and case-sensitive: "launch" is not found.
            if (member->get<std::string>() == name) {
                m_ProductionType = value;
                return;
            }
        }
    }
    Platform::Log::Warning("asset '" + GetName() + "': m_ProductionType is " + member->dump() +
                           ", not \"Prototype\", \"SoftLaunch\" or \"Launch\"; it stays " +
                           NameOf(m_ProductionType) + ". Fix content/assets/Programming/Assets/" + GetName() +
                           ".json");
}

}  // namespace Korvel::Core
