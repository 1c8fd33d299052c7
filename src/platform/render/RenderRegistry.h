#pragma once

#include <vector>

namespace Platform {

class Canvas;
class Light;
class Renderer;

// What the scene pass draws and lights with: the renderers and lights that are enabled on active
// objects, and the canvases of the UI pass and the pointer. They join in OnEnable and leave in OnDisable (which also comes before destruction),
// so a frame reads two short lists instead of walking the scene tree. Lists keep the order in
// which things were enabled; leaving costs a search of its list, joining nothing.
class RenderRegistry {
public:
    // The running engine's (see RenderSettings).
    static RenderRegistry& Current();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    const std::vector<Renderer*>& GetRenderers() const { return m_Renderers; }
    const std::vector<Light*>& GetLights() const { return m_Lights; }
    const std::vector<Canvas*>& GetCanvases() const { return m_Canvases; }

private:
    std::vector<Renderer*> m_Renderers;
    std::vector<Light*> m_Lights;
    std::vector<Canvas*> m_Canvases;
};

}  // namespace Platform
