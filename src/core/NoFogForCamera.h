#pragma once

#include "platform/object/Component.h"

// On a camera: renders that camera with the fog switched to AllowFog, and gives the other
// cameras the global fog setting back afterwards (the UI camera draws without the world's fog).
class NoFogForCamera : public Platform::Component {
public:
    void OnPreRender() override;
    void OnPostRender() override;

    bool AllowFog = false;
    bool FogOn = false;  // the global setting while this camera renders
};
