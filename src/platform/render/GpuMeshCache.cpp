/*
 * Looks meshes up by address and uploads on a miss; a weak pointer decides whether a found entry
 * still counts.
 */
#include "platform/render/GpuMeshCache.h"

#include <unordered_map>

namespace Platform {

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto found = m_Entries.find(mesh.get());
    if (found != m_Entries.end() && !found->second.mesh.expired()) {
        return found->second.gpu;
    }
    // emplace keeps an existing key, so the stale entry must go first.
    if (found != m_Entries.end()) {
        m_Entries.erase(found);
    }
    return m_Entries.emplace(mesh.get(), Entry{mesh, GpuMesh(*mesh)}).first->second.gpu;
}

void GpuMeshCache::Sweep() {
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.mesh.expired(); });
}

}  // namespace Platform
