#pragma once

#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace Platform {

// Scene-wide render state that cameras and the renderer read: fog and the sky.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool fog);
    static glm::vec4 FogColor();
    static void SetFogColor(const glm::vec4& color);
    static Material* Skybox();
    static void SetSkybox(Material* material);

private:
    bool m_Fog = false;
    glm::vec4 m_FogColor{0.8f, 0.9f, 0.85f, 1.0f};
    Ref<Material> m_Skybox;
};

}  // namespace Platform
