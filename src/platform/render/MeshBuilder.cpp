/*
 * Appends vertices and indices to flat arrays and hands them to a Mesh, which validates them;
 * nothing is checked while adding, so a triangle may name vertices added later.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal) {
    m_Positions.push_back(position);
    m_Normals.push_back(normal);
    return static_cast<std::uint32_t>(m_Positions.size() - 1);
}

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& color) {
    // Colours match vertices by their place in the list, so mixing the two overloads makes the
    // counts differ.
    m_Colors.push_back(color);
    return AddVertex(position, normal);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_Indices.insert(m_Indices.end(), {a, b, c});
}

// Splits along the a-c diagonal: corners 0, 1, 2, 3 give (0, 1, 2) and (0, 2, 3), both wound
// alike.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Moves the arrays out, so a builder serves one mesh.
std::shared_ptr<const Mesh> MeshBuilder::Build() {
    return std::make_shared<const Mesh>(std::move(m_Positions), std::move(m_Normals), std::move(m_Indices),
                                        std::move(m_Colors));
}

void MeshBuilder::RequirePositive(float value, const char* shape, const char* argument) {
    // Rejects NaN and infinity as well as zero and below.
    if (!(std::isfinite(value) && value > 0.0f)) {
        throw std::invalid_argument(std::string(shape) + ": " + argument + " must be a positive number, not " +
                                    std::to_string(value));
    }
}

void MeshBuilder::RequireAtLeast(int value, int least, const char* shape, const char* argument) {
    if (value < least) {
        throw std::invalid_argument(std::string(shape) + ": " + argument + " must be at least " +
                                    std::to_string(least) + ", not " + std::to_string(value));
    }
}

}  // namespace Platform
