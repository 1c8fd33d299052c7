#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace Platform {

// Draws its object's mesh with one material per sub-mesh, in order.
class Renderer : public Component {
public:
    // A copy: changing it changes nothing until it is written back with SetMaterials.
    std::vector<Ref<Material>> GetMaterials() const;
    void SetMaterials(std::vector<Ref<Material>> materials);

private:
    std::vector<Ref<Material>> m_Materials;
};

}  // namespace Platform
