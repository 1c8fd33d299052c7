/*
 * Swaps the global fog switch around one camera's rendering; the restore relies on the save having
 * run first.
 */
#include "core/NoFogForCamera.h"

#include "platform/render/RenderSettings.h"

void NoFogForCamera::OnPreRender() {
    FogOn = Platform::RenderSettings::Fog();
    Platform::RenderSettings::SetFog(AllowFog);
}

void NoFogForCamera::OnPostRender() {
    Platform::RenderSettings::SetFog(FogOn);
}
