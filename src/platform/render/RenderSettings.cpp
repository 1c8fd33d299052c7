/*
 * Forwards each static getter and setter to the settings object of the running engine, so an
 * engine must be current whenever one is called. Values are stored as given, without range checks.
 */
#include "platform/render/RenderSettings.h"

#include "platform/loop/Engine.h"

namespace Platform {

namespace {

RenderSettings& Settings() { return Engine::Current().GetRenderSettings(); }

}  // namespace

bool RenderSettings::Fog() { return Settings().m_Fog; }
void RenderSettings::SetFog(bool fog) { Settings().m_Fog = fog; }
glm::vec4 RenderSettings::FogColor() { return Settings().m_FogColor; }
void RenderSettings::SetFogColor(const glm::vec4& color) { Settings().m_FogColor = color; }
bool RenderSettings::FogTakesSkyColor() { return Settings().m_FogTakesSkyColor; }
void RenderSettings::SetFogTakesSkyColor(bool takes) { Settings().m_FogTakesSkyColor = takes; }
float RenderSettings::FogStart() { return Settings().m_FogStart; }
void RenderSettings::SetFogStart(float distance) { Settings().m_FogStart = distance; }
float RenderSettings::FogEnd() { return Settings().m_FogEnd; }
// With the defaults of 20 and 80, a surface 50 units away is (80 - 50) / 60 = half fogged. The
// scene shader divides by at least 1e-4, so an end at or before the start is accepted.
void RenderSettings::SetFogEnd(float distance) { Settings().m_FogEnd = distance; }
Material* RenderSettings::Skybox() { return Settings().m_Skybox.Get(); }
void RenderSettings::SetSkybox(Material* material) { Settings().m_Skybox = material; }
glm::vec4 RenderSettings::AmbientLight() { return Settings().m_AmbientLight; }
void RenderSettings::SetAmbientLight(const glm::vec4& color) { Settings().m_AmbientLight = color; }

}  // namespace Platform
