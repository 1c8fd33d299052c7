#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// The shape of something drawn, on the CPU: vertex positions and unit normals in the object's
// own space, optional per-vertex colours, and triangles as index triples. Immutable once made,
// so one mesh is shared (std::shared_ptr<const Mesh>) by every object that looks the same: the
// GPU keeps one copy however many coins ride the track.
//
// A triangle (a, b, c) faces where cross(b - a, c - a) points: the side its normals are on. The
// world is left-handed (x right, y up, z forward), so seen from that side a triangle runs
// clockwise on the screen, and the other side is culled.
class Mesh {
public:
    // 16-bit indices halve the index buffer; meshes of more than 65536 vertices need 32.
    enum class IndexFormat { UInt16, UInt32 };

    // Throws std::invalid_argument when the normals or colours (if any) do not match the
    // positions one for one, the index count is not a whole number of triangles, or an index
    // names no vertex: the mesh would otherwise read out of bounds on the GPU.
    Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<std::uint32_t> indices,
         std::vector<glm::vec4> colors = {});

    const std::vector<glm::vec3>& GetPositions() const { return m_Positions; }
    const std::vector<glm::vec3>& GetNormals() const { return m_Normals; }
    // Empty when the mesh has no vertex colours: it is drawn in its material's colour alone.
    const std::vector<glm::vec4>& GetColors() const { return m_Colors; }
    const std::vector<std::uint32_t>& GetIndices() const { return m_Indices; }

    std::size_t GetVertexCount() const { return m_Positions.size(); }
    std::size_t GetTriangleCount() const { return m_Indices.size() / 3; }
    IndexFormat GetIndexFormat() const;

private:
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec4> m_Colors;
    std::vector<std::uint32_t> m_Indices;
};

}  // namespace Platform
