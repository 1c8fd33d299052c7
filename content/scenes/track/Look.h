#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/object/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Content::Look {

// The authored material of that name (content/assets/Programming/Assets/Materials); none, with
// an error in the log, when it is missing, and the object is then drawn by nothing.
Platform::Material* MaterialNamed(std::string_view name);

// Gives `object` a mesh drawn with the named material.
void Dress(Platform::GameObject& object, std::shared_ptr<const Platform::Mesh> mesh, std::string_view material);

// A child of `parent` that shows a mesh, placed at `position`.
Platform::GameObject& MakeSolid(const std::string& name, Platform::Transform& parent, std::shared_ptr<const Platform::Mesh> mesh,
                                std::string_view material, const glm::vec3& position);

}  // namespace Content::Look
