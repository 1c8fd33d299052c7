/*
 * Holds a renderer's materials and enters it in the current render registry while it is enabled.
 */
#include "platform/render/Renderer.h"

#include <utility>

#include "platform/render/RenderRegistry.h"

namespace Platform {

std::vector<Ref<Material>> Renderer::GetMaterials() const {
    return m_Materials;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    m_Materials = std::move(materials);
}

Material* Renderer::GetMaterial() const {
    // The list may be empty, and front() on an empty vector is undefined, hence the check first.
    return m_Materials.empty() ? nullptr : m_Materials.front().Get();
}

void Renderer::OnEnable() {
    RenderRegistry::Current().Add(*this);
}

void Renderer::OnDisable() {
    RenderRegistry::Current().Remove(*this);
}

}  // namespace Platform
