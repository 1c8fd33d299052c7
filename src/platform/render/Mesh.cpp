/*
 * Takes over the arrays and checks them once, so that code reading the mesh, such as the GPU
 * upload, can rely on matching counts and indices in range.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

namespace {

// Indices start at 0, so 16 bits reach 65535 and thus 65536 vertices.
constexpr std::size_t kMaxUInt16Vertices = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;

void Check(bool holds, const std::string& fault) {
    if (!holds) {
        throw std::invalid_argument("mesh: " + fault);
    }
}

}  // namespace

Mesh::Mesh(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<std::uint32_t> indices,
           std::vector<glm::vec4> colors)
    : m_Positions(std::move(positions)),
      m_Normals(std::move(normals)),
      m_Colors(std::move(colors)),
      m_Indices(std::move(indices)) {
    // The checks read the members because the parameters have been moved from.
    const std::string vertices = std::to_string(m_Positions.size()) + " positions";
    Check(m_Normals.size() == m_Positions.size(),
          std::to_string(m_Normals.size()) + " normals for " + vertices + "; give one normal per vertex");
    Check(m_Colors.empty() || m_Colors.size() == m_Positions.size(),
          std::to_string(m_Colors.size()) + " colours for " + vertices + "; give one per vertex or none");
    Check(m_Indices.size() % 3 == 0,
          std::to_string(m_Indices.size()) + " indices are not whole triangles; give three per triangle");
    // If the highest index fits, all do. An empty list gives end(), which passes; the message
    // below still tests for it, since arguments are built even when the check holds.
    const auto highest = std::max_element(m_Indices.begin(), m_Indices.end());
    Check(highest == m_Indices.end() || *highest < m_Positions.size(),
          "index " + (highest == m_Indices.end() ? std::string() : std::to_string(*highest)) +
              " names no vertex of " + vertices);
}

Mesh::IndexFormat Mesh::GetIndexFormat() const {
    return m_Positions.size() <= kMaxUInt16Vertices ? IndexFormat::UInt16 : IndexFormat::UInt32;
}

}  // namespace Platform
