#include "platform/render/Renderer.h"

#include <utility>

namespace Platform {

std::vector<Ref<Material>> Renderer::GetMaterials() const {
    return m_Materials;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    m_Materials = std::move(materials);
}

}  // namespace Platform
