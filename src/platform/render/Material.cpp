#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

// What a material asset may set; members it leaves out keep the material's values.
struct MaterialData {
    std::string m_Shader;
    glm::vec4 m_Color{1.0f};
    float m_Specular = 0.0f;
    glm::vec4 m_TopColor{1.0f};
    glm::vec4 m_BottomColor{1.0f};
    template <class V>
    void Fields(V& v) {
        v("m_Shader", m_Shader);
        v("m_Color", m_Color);
        v("m_Specular", m_Specular);
        v("m_TopColor", m_TopColor);
        v("m_BottomColor", m_BottomColor);
    }
};

}  // namespace

void Material::Load(const nlohmann::json& data, AssetRegistry&) {
    MaterialData read{m_Shader, m_Color, m_Specular, m_TopColor, m_BottomColor};
    for (const std::string& problem : Json::Read(data, read).messages) {
        Log::Warning("material '" + GetName() + "': " + problem);
    }
    m_Shader = read.m_Shader;
    m_Color = read.m_Color;
    // Out of range it would blow the highlight out or turn it into a dark spot.
    m_Specular = std::isfinite(read.m_Specular) ? std::clamp(read.m_Specular, 0.0f, 1.0f) : 0.0f;
    m_TopColor = read.m_TopColor;
    m_BottomColor = read.m_BottomColor;
}

}  // namespace Platform
