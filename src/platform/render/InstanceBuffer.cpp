/*
 * Streams per-instance matrices through one buffer: Upload fills it, then Bind aims the matrix
 * attributes at a starting record, so several draws can share one upload.
 */
#include "platform/render/InstanceBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr GLuint kModelAttribute = 3;   // four columns
constexpr GLuint kNormalAttribute = 7;  // three columns

void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

// A matrix takes one attribute per column. With 100-byte records, column 2 of the normal matrix in
// record 3 starts at 3 * 100 + 64 + 2 * 12 = 388 bytes.
void PointColumns(GLuint first, int columns, int rows, std::size_t offset) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceBuffer::Instance));
    for (int column = 0; column < columns; ++column) {
        const GLuint attribute = first + static_cast<GLuint>(column);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, rows, GL_FLOAT, GL_FALSE, stride,
                              Offset(offset + static_cast<std::size_t>(column * rows) * sizeof(float)));
        glVertexAttribDivisor(attribute, 1);
    }
}

}  // namespace

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &m_Buffer);
}

InstanceBuffer::~InstanceBuffer() {
    glDeleteBuffers(1, &m_Buffer);
}

void InstanceBuffer::Upload(const std::vector<Instance>& instances) {
    const std::size_t bytes = instances.size() * sizeof(Instance);
    // The store never shrinks; a smaller frame fills only its front.
    m_Bytes = std::max(m_Bytes, bytes);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // A fresh store each frame: the driver need not wait for the GPU to finish last frame's.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void InstanceBuffer::Bind(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // OpenGL ES 3.0 instanced draws have no base instance, so the start is built into the
    // pointers.
    const std::size_t offset = first * sizeof(Instance);
    PointColumns(kModelAttribute, 4, 4, offset + offsetof(Instance, model));
    PointColumns(kNormalAttribute, 3, 3, offset + offsetof(Instance, normal));
}

}  // namespace Platform
