#include "platform/render/Material.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

struct MaterialData {
    std::string m_Shader;
    glm::vec4 m_Color{1.0f};
    template <class V>
    void Fields(V& v) {
        v("m_Shader", m_Shader);
        v("m_Color", m_Color);
    }
};

}  // namespace

void Material::Load(const nlohmann::json& data, AssetRegistry&) {
    MaterialData read{m_Shader, m_Color};
    for (const std::string& problem : Json::Read(data, read).messages) {
        Log::Warning("material '" + GetName() + "': " + problem);
    }
    m_Shader = read.m_Shader;
    m_Color = read.m_Color;
}

}  // namespace Platform
