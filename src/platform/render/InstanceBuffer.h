#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// Where each copy of an instanced mesh stands: one record per copy, streamed to the GPU once a
// frame, with the vertex attributes that read it (3 to 6 the model matrix, 7 to 9 the normal
// matrix, advancing once per instance). Grows with the scene and keeps its store otherwise.
// Needs the GL context current whenever it is made, filled, bound or destroyed.
class InstanceBuffer {
public:
    struct Instance {
        glm::mat4 model;
        glm::mat3 normal;
    };

    InstanceBuffer();
    ~InstanceBuffer();

    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void Upload(const std::vector<Instance>& instances);
    // Points the bound vertex array's instance attributes at the records from `first` on.
    void Bind(std::size_t first) const;

private:
    unsigned m_Buffer = 0;
    std::size_t m_Bytes = 0;  // the store's size
};

}  // namespace Platform
