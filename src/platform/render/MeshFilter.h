#pragma once

#include <memory>

#include "platform/object/Component.h"
#include "platform/render/Mesh.h"

namespace Platform {

// Gives its object a shape: the Renderer beside it draws this mesh. Objects that look alike share
// one mesh; none draws nothing.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace Platform
