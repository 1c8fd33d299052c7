#pragma once

#include <cstddef>

namespace Platform {

class InstanceBuffer;
class Mesh;

// One mesh's copy on the GPU: its vertex array with the vertex and index buffers, deleted with
// the object. Vertex attributes: 0 position, 1 normal, 2 colour (left unbound when the mesh has
// no colours, so the pass's constant colour stands in). Needs the GL context current whenever it
// is made, drawn or destroyed.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();

    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // `count` copies in one draw call, placed by the records of `instances` from `first` on;
    // with the vertex array bound afterwards, which the caller unbinds when its pass ends.
    void DrawInstances(const InstanceBuffer& instances, std::size_t first, int count) const;

private:
    void UploadVertices(const Mesh& mesh);
    void UploadIndices(const Mesh& mesh);
    void Release();

    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    int m_IndexCount = 0;
    unsigned m_IndexType = 0;  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT
};

}  // namespace Platform
