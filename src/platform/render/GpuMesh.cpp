/*
 * Copies a mesh's arrays into one vertex buffer and one index buffer and records their layout in a
 * vertex array, so a draw needs only that array and the instance records. The constructor makes
 * the three names, then uploads vertices and indices with the array bound. Moving hands the names
 * over and leaves zeros behind, so one object deletes them.
 */
#include "platform/render/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/InstanceBuffer.h"
#include "platform/render/Mesh.h"

namespace Platform {

namespace {

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2 };

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

template <class T>
std::size_t BytesOf(const std::vector<T>& values) {
    return values.size() * sizeof(T);
}

// One block after another in the bound array buffer, with its attribute pointing at it.
template <class T>
std::size_t AddBlock(const std::vector<T>& values, GLuint attribute, GLint components, std::size_t offset) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(BytesOf(values)),
                    values.data());
    glEnableVertexAttribArray(attribute);
    // Stride 0 means tightly packed, and the pointer is a byte offset into the array buffer bound
    // now, which GL captures with the attribute.
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, Offset(offset));
    return offset + BytesOf(values);
}

template <class Index>
void UploadIndexBuffer(const std::vector<Index>& indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(BytesOf(indices)), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : m_IndexCount(static_cast<int>(mesh.GetIndices().size())) {
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    // Bound before the uploads because it records the attribute pointers and the index buffer
    // binding.
    glBindVertexArray(m_VertexArray);
    UploadVertices(mesh);
    UploadIndices(mesh);
    // Unbound so that a later index buffer binding cannot replace this mesh's.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    Release();
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : m_VertexArray(std::exchange(other.m_VertexArray, 0)),
      m_VertexBuffer(std::exchange(other.m_VertexBuffer, 0)),
      m_IndexBuffer(std::exchange(other.m_IndexBuffer, 0)),
      m_IndexCount(std::exchange(other.m_IndexCount, 0)),
      m_IndexType(other.m_IndexType) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        // The old names go first, as overwriting them would leak them; the self check keeps a
        // self-move from deleting live buffers.
        Release();
        m_VertexArray = std::exchange(other.m_VertexArray, 0);
        m_VertexBuffer = std::exchange(other.m_VertexBuffer, 0);
        m_IndexBuffer = std::exchange(other.m_IndexBuffer, 0);
        m_IndexCount = std::exchange(other.m_IndexCount, 0);
        m_IndexType = other.m_IndexType;
    }
    return *this;
}

// Names of zero, as a moved-from mesh holds, are ignored by GL.
void GpuMesh::Release() {
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

void GpuMesh::UploadVertices(const Mesh& mesh) {
    // Four coloured vertices take 48 + 48 + 64 = 160 bytes, with the blocks at offsets 0, 48 and
    // 96.
    const std::size_t bytes = BytesOf(mesh.GetPositions()) + BytesOf(mesh.GetNormals()) + BytesOf(mesh.GetColors());
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    std::size_t offset = AddBlock(mesh.GetPositions(), kPosition, 3, 0);
    offset = AddBlock(mesh.GetNormals(), kNormal, 3, offset);
    if (!mesh.GetColors().empty()) {
        AddBlock(mesh.GetColors(), kColor, 4, offset);
    }
}

void GpuMesh::UploadIndices(const Mesh& mesh) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);  // the vertex array remembers it
    const std::vector<std::uint32_t>& indices = mesh.GetIndices();
    if (mesh.GetIndexFormat() == Mesh::IndexFormat::UInt32) {
        m_IndexType = GL_UNSIGNED_INT;
        UploadIndexBuffer(indices);
        return;
    }
    m_IndexType = GL_UNSIGNED_SHORT;
    // Narrowing loses nothing: this format means at most 65536 vertices, and Mesh checked that
    // indices stay below the vertex count, so the largest is 65535.
    UploadIndexBuffer(std::vector<std::uint16_t>(indices.begin(), indices.end()));
}

void GpuMesh::DrawInstances(const InstanceBuffer& instances, std::size_t first, int count) const {
    // Comes before Bind, which writes the instance pointers into whichever vertex array is bound.
    glBindVertexArray(m_VertexArray);
    instances.Bind(first);
    glDrawElementsInstanced(GL_TRIANGLES, m_IndexCount, m_IndexType, nullptr, count);
}

}  // namespace Platform
