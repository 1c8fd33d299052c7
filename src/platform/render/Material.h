#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/asset/ScriptableObject.h"

namespace Platform {

// How a surface (or the sky) is drawn: a shader by name and its colours.
// - A surface: m_Color times the mesh's vertex colours. The "Unlit" shader shows that colour as
//   it is (a glow that no light changes); any other shader ("Lit") shades it by the scene's
//   light and ambient light, with a highlight toward the light as strong as m_Specular (0: matt,
//   1: polished metal). "Transparent" shows its colour unlit and blends it over what is behind by
//   its alpha (the colour's times the vertices'), drawn after every opaque surface: soft shadows
//   and glows. Fog covers all three.
// - The sky (RenderSettings::Skybox): a gradient from m_BottomColor at the bottom of the screen
//   to m_TopColor at the top; its other fields are not read.
class Material : public ScriptableObject {
public:
    static constexpr std::string_view kUnlit = "Unlit";
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kTransparent = "Transparent";

    using ScriptableObject::ScriptableObject;

    void Load(const nlohmann::json& data, AssetRegistry& assets) override;

    bool IsLit() const { return m_Shader != kUnlit && !IsTransparent(); }
    bool IsTransparent() const { return m_Shader == kTransparent; }

    std::string m_Shader{kUnlit};
    glm::vec4 m_Color{1.0f};
    float m_Specular = 0.0f;
    glm::vec4 m_TopColor{0.42f, 0.71f, 0.93f, 1.0f};
    glm::vec4 m_BottomColor{0.86f, 0.95f, 0.98f, 1.0f};
};

}  // namespace Platform
