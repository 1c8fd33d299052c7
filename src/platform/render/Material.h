#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/asset/ScriptableObject.h"

namespace Platform {

// How a surface (or the sky) is drawn: a shader by name and its main colour.
class Material : public ScriptableObject {
public:
    using ScriptableObject::ScriptableObject;

    void Load(const nlohmann::json& data, AssetRegistry& assets) override;

    std::string m_Shader = "Unlit";
    glm::vec4 m_Color{1.0f};
};

}  // namespace Platform
