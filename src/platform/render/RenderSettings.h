#pragma once

#include <glm/glm.hpp>

#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderRegistry.h"

namespace Platform {

// Scene-wide render state that cameras and the renderer read: fog, the sky, the ambient light,
// and the registry of what is drawn. The engine owns one; the static fronts reach the running
// engine's.
//
// Fog is linear in the distance from the camera: none up to FogStart, the fog colour alone from
// FogEnd on, in world units. The sky is drawn behind everything when Skybox names a material.
class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool fog);
    static glm::vec4 FogColor();
    static void SetFogColor(const glm::vec4& color);
    // Whether the fog takes the sky's bottom colour (the horizon's) while there is a sky, so a
    // change of sky changes the haze with it; the fog colour stands otherwise.
    static bool FogTakesSkyColor();
    static void SetFogTakesSkyColor(bool takes);
    static float FogStart();
    static void SetFogStart(float distance);
    static float FogEnd();
    static void SetFogEnd(float distance);
    static Material* Skybox();
    static void SetSkybox(Material* material);
    // The light that lit materials get from every side, lights or none.
    static glm::vec4 AmbientLight();
    static void SetAmbientLight(const glm::vec4& color);

    RenderRegistry& GetRegistry() { return m_Registry; }

private:
    bool m_Fog = false;
    glm::vec4 m_FogColor{0.8f, 0.9f, 0.85f, 1.0f};
    bool m_FogTakesSkyColor = false;
    // From the camera over the platform (about 20 units) out to the horizon.
    float m_FogStart = 20.0f;
    float m_FogEnd = 80.0f;
    Ref<Material> m_Skybox;
    glm::vec4 m_AmbientLight{0.4f, 0.42f, 0.45f, 1.0f};
    RenderRegistry m_Registry;
};

}  // namespace Platform
