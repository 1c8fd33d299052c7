/*
 * Turns a mesh and a material name into a visible object: MakeSolid creates and places the child,
 * Dress adds the filter and the renderer, and MaterialNamed looks the name up in the engine's
 * asset registry.
 */
#include "scenes/track/Look.h"

#include <string>

#include "platform/asset/AssetRegistry.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace Content::Look {

Platform::Material* MaterialNamed(std::string_view name) {
    Platform::AssetRegistry& assets = Platform::Engine::Current().GetAssets();
    // Asked for before each lookup, so callers need no loading step of their own.
    assets.LoadAll("Programming/Assets");
    auto* material = assets.FindByName<Platform::Material>(name);
    if (material == nullptr) {
        Platform::Log::Error("No material \"" + std::string(name) + "\" in Programming/Assets/Materials");
    }
    return material;
}

void Dress(Platform::GameObject& object, std::shared_ptr<const Platform::Mesh> mesh, std::string_view material) {
    object.AddComponent<Platform::MeshFilter>().m_Mesh = std::move(mesh);
    // An unknown name still puts a null entry in the list, so building goes on after the logged
    // error.
    object.AddComponent<Platform::Renderer>().SetMaterials({MaterialNamed(material)});
}

Platform::GameObject& MakeSolid(const std::string& name, Platform::Transform& parent, std::shared_ptr<const Platform::Mesh> mesh,
                                std::string_view material, const glm::vec3& position) {
    Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    Dress(object, std::move(mesh), material);
    return object;
}

}  // namespace Content::Look
