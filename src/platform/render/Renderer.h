#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"

namespace Platform {

// Draws its object's mesh (the MeshFilter beside it) with one material per sub-mesh, in order;
// meshes have one sub-mesh, so the first material is the one drawn. Without a material the mesh is
// drawn lit in plain white. While enabled on an active object it stands in the render registry,
// which is all the scene pass looks at; a class built on it that overrides OnEnable or OnDisable
// calls these.
class Renderer : public Component {
public:
    // A copy: changing it changes nothing until it is written back with SetMaterials.
    std::vector<Ref<Material>> GetMaterials() const;
    void SetMaterials(std::vector<Ref<Material>> materials);
    // The first material, or none; without the copy, for drawing every frame.
    Material* GetMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Material>> m_Materials;
};

}  // namespace Platform
