#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "platform/render/GpuMesh.h"
#include "platform/render/Mesh.h"

namespace Platform {

// The GPU copies of the meshes drawn, one per mesh however many objects share it. A copy is made
// when its mesh is first drawn and freed by the sweep after the last holder of the mesh lets it
// go, or with the cache. Needs the GL context current, as GpuMesh does.
class GpuMeshCache {
public:
    const GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that no longer exist; the pass sweeps after every frame.
    void Sweep();

    std::size_t GetCount() const { return m_Entries.size(); }

private:
    struct Entry {
        // Tells a mesh that is gone from a new one that happens to live at its address.
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
    };

    std::unordered_map<const Mesh*, Entry> m_Entries;
};

}  // namespace Platform
