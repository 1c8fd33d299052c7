#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Platform {

// Gathers the vertices and triangles of a procedural mesh, for the shape factories.
class MeshBuilder {
public:
    // The index the next vertex gets.
    std::uint32_t GetVertexCount() const { return static_cast<std::uint32_t>(m_Positions.size()); }
    // The new vertex's index. A mesh gives every vertex a colour or none (Build throws
    // std::invalid_argument for a mix, as Mesh does).
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color);
    // Faces the side cross(b - a, c - a) points to (see Mesh).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in order round the quad, so that (a, b, c) faces the way the quad should.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::shared_ptr<const Mesh> Build();

    // The factories' argument checks: std::invalid_argument naming the shape, the argument and
    // what it must be, as a mesh of a negative size or two segments draws nothing sensible.
    static void RequirePositive(float value, const char* shape, const char* argument);
    static void RequireAtLeast(int value, int least, const char* shape, const char* argument);

private:
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec4> m_Colors;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Platform
