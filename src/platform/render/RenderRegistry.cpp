/*
 * Keeps plain pointers to enabled renderers, lights and canvases without owning them, so each must
 * be removed before it is destroyed.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/loop/Engine.h"
#include "platform/render/RenderSettings.h"

namespace Platform {

RenderRegistry& RenderRegistry::Current() {
    return Engine::Current().GetRenderSettings().GetRegistry();
}

void RenderRegistry::Add(Renderer& renderer) {
    m_Renderers.push_back(&renderer);
}

void RenderRegistry::Remove(Renderer& renderer) {
    // Erases every entry equal to this address, and does nothing if there is none.
    std::erase(m_Renderers, &renderer);
}

void RenderRegistry::Add(Light& light) {
    m_Lights.push_back(&light);
}

void RenderRegistry::Remove(Light& light) {
    std::erase(m_Lights, &light);
}

void RenderRegistry::Add(Canvas& canvas) {
    m_Canvases.push_back(&canvas);
}

void RenderRegistry::Remove(Canvas& canvas) {
    std::erase(m_Canvases, &canvas);
}

}  // namespace Platform
